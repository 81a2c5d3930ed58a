/*
 * Fills, empties and scrolls the bag's column of slots. A gain goes through the GetItem that takes
 * an ItemInfo, which picks a slot, fills it and reorders the column; the loss of a single item
 * goes through RemoveItem, which saves it and empties the slot. m_ItemCount has to follow both, as
 * it decides about spare rows and the scroll offset. Slots are reused rather than destroyed, and
 * the empty ones are kept behind the filled ones.
 */
#include "shell/windows/bag.h"

#include <algorithm>

#include "core/timers/coroutine_manager.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/sound_manager.h"
#include "shell/ui/window_manager.h"
#include "shell/windows/settings.h"

// The slots of the bag. What a tap on them does is in bag_selection.cpp.

namespace lantern {

Ref<Window_Bag> Bag() {
    return WindowManager::Instance().GetWindow<Window_Bag>();
}

void CSInfo::Describe(Schema<CSInfo>& schema) {
    schema.Field("m_Part1Name", &CSInfo::m_Part1Name, "item")
        .Field("m_Destroy1", &CSInfo::m_Destroy1)
        .Field("m_Part2Name", &CSInfo::m_Part2Name, "item")
        .Field("m_Destroy2", &CSInfo::m_Destroy2)
        .Field("m_CombiName", &CSInfo::m_CombiName, "item");
}

void Window_Bag::Describe(Schema<Window_Bag>& schema) {
    schema.Extends<WindowBase>()
        .Field("m_CombiInfos", &Window_Bag::m_CombiInfos)
        .Field("m_SplitInfos", &Window_Bag::m_SplitInfos)
        .Field("m_CSBg", &Window_Bag::m_CSBg)
        .Field("m_CSIcon", &Window_Bag::m_CSIcon)
        .Field("m_ScroolRect", &Window_Bag::m_ScroolRect)
        .Field("m_VerticalTrans", &Window_Bag::m_VerticalTrans)
        .Field("m_BagItemTemplate", &Window_Bag::m_BagItemTemplate)
        .Method("Btn_BigIconClick", &Window_Bag::Btn_BigIconClick)
        .Method("Btn_CloseBig", &Window_Bag::Btn_CloseBig)
        .Method("Btn_BackToStart", &Window_Bag::Btn_BackToStart);
}

void Window_Bag::Init(WindowName name) {
    WindowBase::Init(name);
    for (int slot = 0; slot < ItemCount; ++slot) MakeSlot();
    const Ref<VerticalLayout> layout = m_VerticalTrans->GetComponent<VerticalLayout>();
    // The step from one row to the next, cut to a whole number: a height of 90 and a gap of 10
    // give 100. It is measured on a real slot, so the slots are made first.
    m_ItemSpacing = static_cast<int>(m_ItemList.front()->GetNode().Size().y + layout->Spacing());
    ResetBagInfo();
}

void Window_Bag::ResetBagInfo() {
    Clear();
    // These items come from the save, so they are not saved again, and their icons appear at once
    // without a flight.
    for (const std::string& name : GameDataManager::BagData())
        GetItem(GameDataManager::GetItemInfo(name), false, false);
}

void Window_Bag::Clear() {
    // Goes first, so that neither m_SelectedItem nor m_LastItemSelect is left on a slot that has
    // lost its item.
    CloseBig();
    for (const auto& slot : m_ItemList) slot->Clear();
    m_ItemCount = 0;
}

BagItem& Window_Bag::MakeSlot() {
    const Ref<Node> node = m_BagItemTemplate ? m_BagItemTemplate->Instantiate(m_VerticalTrans.Get()) : nullptr;
    BagItem& slot = *Ref(node->GetComponent<BagItem>());
    slot.Init(*this);
    m_ItemList.emplace_back(slot);
    return slot;
}

BagItem& Window_Bag::FreeSlot() {
    // Empty rows in view are filled first, then hidden ones are brought back. Only when every slot
    // is taken is another made.
    for (const bool shown : {true, false}) {
        for (const auto& slot : m_ItemList) {
            if (!slot->Info() && slot->GetNode().IsActiveSelf() == shown) return *slot;
        }
    }
    return MakeSlot();
}

BagItem* Window_Bag::GetItem(const std::optional<ItemInfo>& info, bool floating, bool saveData) {
    if (!info) return nullptr;
    if (saveData) GameDataManager::SaveGetBagData(info->m_ItemName);
    // Counted before ScrolledToEnd is asked below, whose offset must include the new row.
    ++m_ItemCount;
    BagItem& slot = FreeSlot();
    slot.Refresh(*info);
    Sort();
    if (m_ItemCount > ItemCount) m_ScroolRect->SetMovement(ScrollMovement::Clamped);

    if (floating) {
        SoundManager::Instance().PlayEffect(SoundName::pickup);
        // The newest item is the last, and the player should see where it lands.
        RebuildLayout(GetNode());
        // A scroll still running from an earlier removal would move the column away from the
        // position set next.
        KillTweens(*m_VerticalTrans);
        m_VerticalTrans->SetAnchoredPosition({m_VerticalTrans->AnchoredPosition().x, ScrolledToEnd()});
        // By the next frame the layout has put the slot in its place.
        CoroutineManager::Instance().DelayStart(1, Guarded(slot, [this, &slot] { FloatingImage(slot); }));
    } else {
        slot.Icon().SetEnabled(true);
    }
    return &slot;
}

BagItem* Window_Bag::GiveItem(const std::string& itemName) {
    return GetItem(GameDataManager::GetItemInfo(itemName), true, true);
}

void Window_Bag::FloatingImage(BagItem& slot) {
    // The item may have been used up during the frame of waiting.
    if (!slot.Info()) return;
    if (m_FloatingImageStack.empty()) {
        Image& made = Node::Create("Floating", &GetNode()).AddComponent<Image>();
        made.SetPreserveAspect(true);
        m_FloatingImageStack.emplace_back(made);
    }
    // Taken off the stack for the length of the flight, so that a second item picked up meanwhile
    // gets an image of its own.
    const Ref<Image> image = m_FloatingImageStack.back();
    m_FloatingImageStack.pop_back();

    const Node& icon = slot.Icon().GetNode();
    image->SetSprite(slot.Info()->m_Sprite);
    image->SetEnabled(true);
    image->GetNode().SetSize(icon.Size());
    image->GetNode().SetWorldPosition(Input::PointerPosition());
    TweenWorldPosition(image->GetNode(), icon.WorldPosition(), 0.4f).OnComplete(slot, [this, &slot, image] {
        // The slot's icon stayed hidden during the flight. If the item was removed in those 0.4
        // seconds, it must stay so.
        slot.Icon().SetEnabled(slot.Info().has_value());
        image->SetEnabled(false);
        m_FloatingImageStack.push_back(image);
    });
}

BagItem* Window_Bag::SlotOf(const std::string& itemName) const {
    const auto slot = std::ranges::find_if(m_ItemList, [&](const Ref<BagItem>& item) { return item->Holds(itemName); });
    return slot == m_ItemList.end() ? nullptr : slot->Get();
}

bool Window_Bag::GetItem(const std::string& itemName, BagItem*& slot) const {
    slot = SlotOf(itemName);
    return slot != nullptr;
}

void Window_Bag::UseItem(bool destroy) {
    if (destroy && m_SelectedItem) {
        // RemoveItem already lets go of the held item, and the LetGo below then finds nothing to
        // do. Without `destroy` that call is all that happens.
        RemoveItem(*m_SelectedItem);
        Sort();
    }
    LetGo();
}

void Window_Bag::DeleteItem(const std::string& itemName) {
    BagItem* slot = SlotOf(itemName);
    if (!slot) return;
    RemoveItem(*slot);
    Sort();
}

void Window_Bag::RemoveItem(BagItem& slot) {
    if (!slot.Info()) return;
    if (m_SelectedItem == &slot) LetGo();
    if (m_LastItemSelect == &slot) m_LastItemSelect = nullptr;
    // Has to come before Clear, which drops the name that is saved here.
    GameDataManager::SaveUseBagData(slot.Info()->m_ItemName);
    --m_ItemCount;
    slot.Clear();
    // With fewer than five items left, the emptied slot stays as a blank row. Going from six to
    // five hides it instead, and the column scrolls back to offset 0.
    if (m_ItemCount < ItemCount) return;

    slot.GetNode().SetActive(false);
    m_ScroolRect->SetMovement(ScrollMovement::Clamped);
    KillTweens(*m_VerticalTrans);
    TweenAnchoredY(*m_VerticalTrans, ScrolledToEnd(), 0.1f).OnComplete(*this, [this] {
        m_ScroolRect->SetMovement(ScrollMovement::Elastic);
    });
}

// The offset that brings the last item into view: seven items with a step of 100 give 200, five or
// fewer give 0.
float Window_Bag::ScrolledToEnd() const {
    return static_cast<float>(m_ItemSpacing * std::max(m_ItemCount - ItemCount, 0));
}

void Window_Bag::Sort() {
    // Moving the empty slots to the end keeps the filled ones in the order they were gained,
    // without gaps.
    for (const auto& slot : m_ItemList) {
        if (!slot->Info()) slot->GetNode().SetAsLastSibling();
    }
}

void Window_Bag::Btn_BackToStart() {
    SoundManager::Instance().PlayButtonEffect();
    Window_Setting::Show(true);
}

}  // namespace lantern

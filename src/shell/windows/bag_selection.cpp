/*
 * Decides what a tap on a slot does: with nothing held it takes the item, on the held item it lets
 * go, and on another it switches over or combines the two. GetCSInfo looks up the rule for
 * m_SelectedItem and its partner m_LastItemSelect, and FireRule trades the parts for the results.
 * CloseBig empties both members, so anything that should stay held has to be held after it.
 */
#include <algorithm>

#include "core/log.h"
#include "shell/missions/mission_manager.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/extension.h"
#include "shell/ui/sound_manager.h"
#include "shell/windows/bag.h"

// Holding, looking at, combining and splitting the items of the bag.

namespace lantern {

namespace {

// The slot must be filled: value() throws std::bad_optional_access on an empty one.
const ItemInfo& ItemOf(const BagItem& slot) {
    return slot.Info().value();
}

}  // namespace

void Window_Bag::Hold(BagItem& item) {
    LetGo();
    m_SelectedItem = item;
    item.Select();
}

void Window_Bag::LetGo() {
    if (const auto held = std::exchange(m_SelectedItem, nullptr)) held->UnSelect();
}

void Window_Bag::CloseBagPop(const std::string& itemName) {
    // If another item has been taken up by now, that one stays held.
    if (IsSelect(itemName)) LetGo();
}

void Window_Bag::SelectItem(BagItem& item) {
    if (!m_SelectedItem) return SelectFirst(item);
    if (m_SelectedItem == &item) return SelectAgain();
    SelectOther(item);
}

void Window_Bag::SelectFirst(BagItem& item) {
    const ItemInfo& info = ItemOf(item);
    switch (info.m_ItemType) {
        case ItemType::Combi:
        case ItemType::Split:
            if (!info.m_BigSprite) break;
            OpenBig(info);
            // Set after OpenBig, which empties it.
            m_LastItemSelect = item;
            break;
        case ItemType::BagPop: OpenBagPop(info); break;
        case ItemType::Tip: OpenBig(info); break;
        case ItemType::Normal: break;
    }
    Hold(item);
}

void Window_Bag::SelectAgain() {
    if (IsBigOpen()) {
        CloseBig();
    } else if (ItemOf(*m_SelectedItem).m_ItemType == ItemType::BagPop) {
        MissionManager::Instance().ClosePop();
    }
    LetGo();
}

void Window_Bag::SelectOther(BagItem& item) {
    // Only the highlight goes. m_SelectedItem itself is kept, as the search for a combination
    // below still needs it.
    m_SelectedItem->UnSelect();
    const ItemInfo& info = ItemOf(item);
    switch (info.m_ItemType) {
        case ItemType::BagPop: OpenBagPop(info); break;
        case ItemType::Tip:
        case ItemType::Split: OpenBig(info); break;
        case ItemType::Normal: CloseBig(); break;
        case ItemType::Combi:
            if (!FindCombination(*m_SelectedItem, item)) break;
            m_LastItemSelect = item;
            // A fired rule ends by letting go, so this case returns without holding the tapped
            // item, which may be used up.
            if (const CSInfo* rule = GetCSInfo()) FireRule(*rule, true);
            return;
    }
    Hold(item);
}

void Window_Bag::Btn_BigIconClick() {
    if (!m_SelectedItem || ItemOf(*m_SelectedItem).m_ItemType == ItemType::Tip) return;
    // An item reached through SelectOther has no partner yet, because OpenBig emptied the member.
    if (!m_LastItemSelect) m_LastItemSelect = m_SelectedItem;
    const CSInfo* rule = GetCSInfo();
    // Held only when FireRule is done, since the CloseBig at its end would let go of it again.
    if (BagItem* result = rule ? FireRule(*rule, false) : nullptr) Hold(*result);
}

const CSInfo* Window_Bag::FindCombination(const BagItem& one, const BagItem& other) const {
    for (const CSInfo& rule : m_CombiInfos) {
        if (one.Holds(rule.m_Part1Name) && other.Holds(rule.m_Part2Name)) return &rule;
        if (one.Holds(rule.m_Part2Name) && other.Holds(rule.m_Part1Name)) return &rule;
    }
    return nullptr;
}

const CSInfo* Window_Bag::GetCSInfo() const {
    const ItemInfo& held = ItemOf(*m_SelectedItem);
    if (held.m_ItemType == ItemType::Combi) {
        if (const CSInfo* rule = FindCombination(*m_LastItemSelect, *m_SelectedItem)) return rule;
    } else if (held.m_ItemType == ItemType::Split) {
        const auto rule = std::ranges::find(m_SplitInfos, held.m_ItemName, &CSInfo::m_Part1Name);
        if (rule != m_SplitInfos.end()) return &*rule;
    }
    Log::w("不存在组合／拆解道具：" + held.m_ItemName);
    return nullptr;
}

BagItem* Window_Bag::FireRule(const CSInfo& rule, bool saveResultKeys) {
    // Kept as locals, because RemoveItem empties the members that point to the slot it clears.
    BagItem* first = m_SelectedItem.Get();
    BagItem* second = m_LastItemSelect.Get();
    if (rule.m_Part2Name.empty()) {
        RemoveItem(*first);
    } else {
        // The destroy flags belong to the names, not to the order of tapping. If the rule keeps
        // part 1 and the player held part 2, the swap makes sure that part 2 is the one removed.
        if (!first->Holds(rule.m_Part1Name)) std::swap(first, second);
        if (rule.m_Destroy1) RemoveItem(*first);
        if (rule.m_Destroy2) RemoveItem(*second);
    }
    Sort();

    BagItem* firstResult = nullptr;
    for (const std::string& name : rule.m_CombiName) {
        if (saveResultKeys) GameDataManager::SaveOperationData(name);
        BagItem* result = GiveItem(name);
        // A name without item data gives null and is passed over, so this is the first result that
        // really went into the bag.
        if (!firstResult) firstResult = result;
    }
    CloseBig();
    return firstResult;
}

bool Window_Bag::IsBigOpen() const {
    return m_CSIcon->Enabled();
}

void Window_Bag::OpenBig(const ItemInfo& info) {
    m_LastItemSelect = nullptr;
    m_CSIcon->SetSprite(info.m_BigSprite);
    Extension::Visiable(*m_CSIcon);
    m_CSIcon->SetNativeSize();
    SetBigShown(true);
}

void Window_Bag::OpenBagPop(const ItemInfo& info) {
    SetBigShown(false);
    MissionManager::Instance().OpenBagPop(info.m_ItemName);
}

void Window_Bag::SetBigShown(bool shown) {
    // Drops the sprite as well, so a closed picture doesn't hold on to it.
    if (!shown) m_CSIcon->SetSprite(nullptr);
    m_CSIcon->SetEnabled(shown);
    m_CSBg->SetEnabled(shown);
    m_CSBg->GetNode().SetActive(shown);
}

void Window_Bag::CloseBig() {
    LetGo();
    m_LastItemSelect = nullptr;
    SetBigShown(false);
}

void Window_Bag::Btn_CloseBig() {
    SoundManager::Instance().PlayButtonEffect();
    CloseBig();
}

}  // namespace lantern

/*
 * Fills slots from the bag and opens the lock when their contents are right. A tap goes to
 * Btn_TriggerClick, which gives a stored item back or calls Offer; Fill then dresses the slot,
 * stores the item in m_MyKey and in the save, and checks for completion. The kinds part ways in
 * PlayOpening, which ends in LockOpen. CloseInit reads the slots back from the save, and Start
 * opens a lock that was saved complete but not yet opened.
 */
#include "puzzles/locks/slot_locks.h"

#include <algorithm>

#include "core/timers/coroutine_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"
#include "engine/tween/node_tweens.h"
#include "puzzles/progress.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/extension.h"
#include "shell/ui/sound_manager.h"
#include "shell/windows/bag.h"
#include "shell/windows/chat.h"

namespace lantern {
namespace {

constexpr std::initializer_list<const char*> kPetals{"M5Organ1", "M5Organ2", "M5Organ3", "M5Organ4"};
constexpr int kAnyPetal = 1;  // so that a filled slot's key reads as done

float PartAngle(std::size_t part) {
    return part % 2 == 0 ? -270 : 270;
}

}  // namespace

void SlotLock::Describe(Schema<SlotLock>& schema) {
    schema.Extends<LockBase>()
        .Field("m_ItemNames", &SlotLock::m_ItemNames, "item")
        .Field("m_ItemSprites", &SlotLock::m_ItemSprites)
        .Field("m_CanGet", &SlotLock::m_CanGet);
}

void SlotLock::CloseInit() {
    m_MyKey.assign(m_Triggers.size(), kEmpty);
    for (int slot = 0; slot < std::ssize(m_MyKey); ++slot) {
        const int item = GameDataManager::GetMissionData(SlotKey(slot), kEmpty);
        // An emptied slot is saved as -1, and a number beyond the item list has no name to give
        // back: both leave the slot empty.
        if (item < 0 || item >= std::ssize(m_ItemNames)) continue;
        m_MyKey[slot] = item;
        Extension::Visiable(Dress(slot, item));
    }
    LockBase::CloseInit();
}

void SlotLock::ShowSolved() {
    for (int slot = 0; slot < std::ssize(m_Triggers); ++slot) Extension::Visiable(Dress(slot, slot));
}

void SlotLock::Start() {
    // With no slots IsComplete would be true, as its loop finds nothing out of place.
    if (InPlay() && !m_MyKey.empty()) OpenIfComplete();
}

void SlotLock::Btn_TriggerClick(int index) {
    if (m_MyKey[index] == kEmpty) return Offer(index);
    // Given back before Store, which overwrites the number that names the item.
    Bag()->GiveItem(m_ItemNames[m_MyKey[index]]);
    Store(index, kEmpty);
    Extension::Hide(*m_Triggers[index]);
}

void SlotLock::Offer(int slot) {
    const auto held = std::ranges::find_if(m_ItemNames, [](const std::string& name) { return Bag()->IsSelect(name); });
    const auto item = static_cast<int>(held - m_ItemNames.begin());
    if (held != m_ItemNames.end() && (m_CanGet || item == slot)) Fill(slot, item);
}

int SlotLock::ItemIn(int slot) const {
    if (LockOpend()) return slot;
    return slot < std::ssize(m_MyKey) ? m_MyKey[slot] : kEmpty;
}

// Compares number with position: {0, 1, 2} is complete, {1, 0, 2} is not.
bool SlotLock::IsComplete() const {
    for (int slot = 0; slot < std::ssize(m_MyKey); ++slot) {
        if (m_MyKey[slot] != slot) return false;
    }
    return true;
}

bool SlotLock::HoldsOneOf(std::initializer_list<const char*> itemNames) {
    return std::ranges::any_of(itemNames, [](const char* name) { return Bag()->IsSelect(name); });
}

void SlotLock::AskFor(std::initializer_list<const char*> itemNames) const {
    if (!HoldsOneOf(itemNames)) ShowCaption(m_FailedTopTextId);
}

Image& SlotLock::Dress(int slot, int item) {
    Image& image = *m_Triggers[slot];
    if (m_CanGet) {
        image.SetSprite(m_ItemSprites.at(item));
        image.SetNativeSize();
    } else {
        // The item is in for good, so the slot stops taking the taps that would give it back.
        image.SetRaycastTarget(false);
    }
    return image;
}

void SlotLock::Fill(int slot, int item) {
    Extension::Show(Dress(slot, item));
    // Stored before the check, which reads m_MyKey, and before the opening, so that Start can
    // finish one that was cut short.
    Store(slot, item);
    Bag()->UseItem(true);
    OpenIfComplete();
}

std::string SlotLock::SlotKey(int slot) const {
    // Part of the save format: slot 2 of a lock named Door is kept under DoorSet2.
    return m_OpreationName + "Set" + std::to_string(slot);
}

void SlotLock::Store(int slot, int item) {
    m_MyKey[slot] = item;
    GameDataManager::SaveMissionData(SlotKey(slot), std::to_string(item));
}

void SlotLock::OpenIfComplete() {
    if (!IsComplete()) return;
    BeginOpening();
    PlayOpening();
}

void LockSetItemBase::Describe(Schema<LockSetItemBase>& schema) {
    schema.Extends<SlotLock>().Field("OpenDoor", &LockSetItemBase::OpenDoor);
}

void LockSetItemBase::PlayOpening() {
    if (OpenDoor && GameDataManager::IsOpenSound()) OpenDoor->Play();
    // The lock opens even without a sound. The callback waits in a shared manager rather than in
    // this lock, hence Guarded.
    CoroutineManager::Instance().DelayStart(1.0f, Guarded(*this, [this] { LockOpen(); }));
}

void M9SetItem::Describe(Schema<M9SetItem>& schema) {
    schema.Extends<LockSetItemBase>().Field("m_FailedTopTextId", &M9SetItem::m_FailedTopTextId, "text");
}

void M9SetItem::Btn_TriggerClick(int index) {
    // Asked first, while the item is still in hand, as the tap below may spend it. The tap goes on
    // even after the caption.
    AskFor({"M9Prop1", "M9Prop2", "M9Prop3"});
    LockSetItemBase::Btn_TriggerClick(index);
}

void LockSetItemSound::Describe(Schema<LockSetItemSound>& schema) {
    schema.Extends<SlotLock>().Field("m_FailedTopTextId", &LockSetItemSound::m_FailedTopTextId, "text");
}

void LockSetItemSound::Btn_TriggerClick(int index) {
    AskFor({"M7Yin", "M7Yang"});
    SlotLock::Btn_TriggerClick(index);
}

void LockSetItemSound::PlayOpening() {
    SoundManager::Instance().PlayEffect(SoundName::Woodendoor);
    LockOpen();
}

void LockSetItemAnim::Describe(Schema<LockSetItemAnim>& schema) {
    schema.Extends<SlotLock>()
        .Field("m_FailedTopTextId", &LockSetItemAnim::m_FailedTopTextId, "text")
        .Field("imagesAnim", &LockSetItemAnim::imagesAnim)
        .Field("imagesHide", &LockSetItemAnim::imagesHide)
        .Field("imagesVis", &LockSetItemAnim::imagesVis);
}

void LockSetItemAnim::Btn_TriggerClick(int index) {
    AskFor({"M3RedBadge", "M2BlueBadge", "M1GreenBadge", "M1PurpleBadge"});
    SlotLock::Btn_TriggerClick(index);
}

void LockSetItemAnim::PlayOpening() {
    for (const Ref<Image>& image : imagesVis) Extension::Visiable(*image);
    TurnPart(0);
}

// Each turn starts the next when it completes. Part 0 just turns, parts 1 to 3 first hide the
// image that goes with the turn before, part 3 also plays the gate's sound, and the call with 4
// opens the lock.
void LockSetItemAnim::TurnPart(std::size_t part) {
    if (part == imagesAnim.size()) {
        LockOpen();
        return PlayDialogue("44");
    }
    if (part > 0) Extension::Hide(*imagesHide[part - 1]);
    if (part + 1 == imagesAnim.size()) SoundManager::Instance().PlayEffect(SoundName::Irongate);
    TweenRotation(imagesAnim[part]->GetNode(), PartAngle(part), 1).OnComplete(*this, [this, part] {
        TurnPart(part + 1);
    });
}

void LockSetItemAnim::ShowSolved() {
    SlotLock::ShowSolved();
    for (const Ref<Image>& image : imagesVis) Extension::Visiable(*image);
    for (const Ref<Image>& image : imagesHide) Extension::InVisiable(*image);
    // The angles at which TurnPart leaves them, so that a solved lock looks as it did on opening.
    for (std::size_t part = 0; part < imagesAnim.size(); ++part)
        imagesAnim[part]->GetNode().SetRotation(PartAngle(part));
}

LockSetSameNameItem::LockSetSameNameItem() {
    // CloseInit checks saved numbers against this list, so it must be long enough for kAnyPetal to
    // pass.
    m_ItemNames.assign(kPetals.begin(), kPetals.end());
}

void LockSetSameNameItem::Offer(int slot) {
    if (!HoldsOneOf(kPetals))
        ShowCaption("2064");
    else if (m_CanGet)
        Extension::Show(Dress(slot, 0));  // only a picture: the slot could not tell which petal to give back
    else
        Fill(slot, kAnyPetal);
}

bool LockSetSameNameItem::IsComplete() const {
    // A filled slot holds 1 here, which the inherited test would accept in slot 1 alone.
    return std::ranges::count(m_MyKey, kEmpty) == 0;
}

}  // namespace lantern

#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "puzzles/lock_base.h"

namespace lantern {

class AudioSource;

// Its triggers are slots, transparent while empty, to fill from the bag: item k belongs in slot k. Each slot is saved
// as it changes, and a lock that is found complete opens when it is next looked at. The kinds differ in how they open.
class SlotLock : public LockBase {
public:
    static void Describe(Schema<SlotLock>& schema);

    static constexpr int kEmpty = -1;

    void Start() override;
    void Btn_TriggerClick(int index) override;

    // The item that the slot holds, or kEmpty. Once the lock is solved, each holds its own.
    int ItemIn(int slot) const;

protected:
    void CloseInit() override;
    void ShowSolved() override;

    // A tap on an empty slot.
    virtual void Offer(int slot);
    virtual bool IsComplete() const;
    // Ends in LockOpen, at once or later.
    virtual void PlayOpening() = 0;

    static bool HoldsOneOf(std::initializer_list<const char*> itemNames);
    // Shows m_FailedTopTextId unless one of these is held.
    void AskFor(std::initializer_list<const char*> itemNames) const;
    // Gives the slot the look of holding an item, all but its alpha.
    Image& Dress(int slot, int item);
    // Spends the held item on the slot.
    void Fill(int slot, int item);

    std::vector<std::string> m_ItemNames;
    // Whether a slot takes any of the items, shows it from m_ItemSprites and gives it back. Otherwise it takes only its
    // own, for good, and shows its own picture.
    bool m_CanGet = false;
    std::string m_FailedTopTextId;
    std::vector<int> m_MyKey;  // the item in each slot

private:
    std::string SlotKey(int slot) const;
    void Store(int slot, int item);
    void OpenIfComplete();

    std::vector<SpritePtr> m_ItemSprites;
};

// Plays a sound of its own, and opens a second later.
class LockSetItemBase : public SlotLock {
public:
    static void Describe(Schema<LockSetItemBase>& schema);

private:
    void PlayOpening() override;

    Ref<AudioSource> OpenDoor;
};

// The ninth lantern, which asks for its parts.
class M9SetItem : public LockSetItemBase {
public:
    static void Describe(Schema<M9SetItem>& schema);

    void Btn_TriggerClick(int index) override;
};

// The quarry's door, which asks for yin and yang and opens at once.
class LockSetItemSound : public SlotLock {
public:
    static void Describe(Schema<LockSetItemSound>& schema);

    void Btn_TriggerClick(int index) override;

private:
    void PlayOpening() override;
    bool HasBanner() const override { return true; }
};

// The gatehouse door, which asks for the badges and turns four parts, one after the other, before it opens.
class LockSetItemAnim : public SlotLock {
public:
    static void Describe(Schema<LockSetItemAnim>& schema);

    void Btn_TriggerClick(int index) override;

private:
    void PlayOpening() override;
    void TurnPart(std::size_t part);
    void ShowSolved() override;
    bool HasBanner() const override { return true; }

    std::array<Ref<Image>, 4> imagesAnim;
    std::array<Ref<Image>, 3> imagesHide;  // one fades as each turn but the last ends
    Images imagesVis;                      // shown before the first turn
};

// The box of four petals, any of which fits any slot.
class LockSetSameNameItem : public SlotLock {
public:
    LockSetSameNameItem();

private:
    void Offer(int slot) override;
    bool IsComplete() const override;
    void PlayOpening() override { LockOpen(); }
    bool HasBanner() const override { return true; }
};

}  // namespace lantern

#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "puzzles/locks/slot_locks.h"

namespace lantern {

// Shows in a wide view what the slots of a close-up's slot lock hold, so that what was put in one is seen from afar.
// Image k stands for slot k and shows item i as sprite i, or its own picture whatever it holds when there are no
// sprites, as a slot that takes only its own item does. The images start transparent.
class SlotLockView : public Component {
public:
    static void Describe(Schema<SlotLockView>& schema);

    void Awake() override;
    void Update() override;

private:
    Ref<SlotLock> m_Lock;
    Images m_Images;
    std::vector<SpritePtr> m_ItemSprites;
    // For items that leave with what the lock opens, as badges with a door that swings away: once it is open the images
    // fade with it and stay empty.
    bool m_OnlyWhileShut = false;

    std::vector<int> m_Shown;  // by image, the item it shows
};

}  // namespace lantern

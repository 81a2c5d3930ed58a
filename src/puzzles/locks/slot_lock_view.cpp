#include "puzzles/locks/slot_lock_view.h"

#include "engine/scene/schema.h"
#include "shell/ui/extension.h"

namespace lantern {

void SlotLockView::Describe(Schema<SlotLockView>& schema) {
    schema.Field("m_Lock", &SlotLockView::m_Lock)
        .Field("m_Images", &SlotLockView::m_Images)
        .Field("m_ItemSprites", &SlotLockView::m_ItemSprites)
        .Field("m_OnlyWhileShut", &SlotLockView::m_OnlyWhileShut);
}

void SlotLockView::Awake() {
    m_Shown.assign(m_Images.size(), SlotLock::kEmpty);
}

// The lock builds its slots from the save whenever the mission is made, so following it frame by frame is also all it
// takes after a restart.
void SlotLockView::Update() {
    if (!m_Lock) return;
    const bool gone = m_OnlyWhileShut && m_Lock->LockOpend();
    for (int slot = 0; slot < std::ssize(m_Images); ++slot) {
        const int item = gone ? SlotLock::kEmpty : m_Lock->ItemIn(slot);
        if (item == m_Shown[slot]) continue;
        m_Shown[slot] = item;
        Image& image = *m_Images[slot];
        if (gone) {
            Extension::Hide(image);  // as the lock's scene change fades what they sat in
            continue;
        }
        if (item == SlotLock::kEmpty) {
            Extension::InVisiable(image);
            continue;
        }
        if (!m_ItemSprites.empty()) {
            image.SetSprite(m_ItemSprites.at(item));
            image.SetNativeSize();
        }
        Extension::Visiable(image);
    }
}

}  // namespace lantern

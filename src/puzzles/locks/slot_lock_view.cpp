#include "puzzles/locks/slot_lock_view.h"

#include "engine/scene/schema.h"
#include "shell/ui/extension.h"

namespace lantern {

void SlotLockView::Describe(Schema<SlotLockView>& schema) {
    schema.Field("m_Lock", &SlotLockView::m_Lock)
        .Field("m_Images", &SlotLockView::m_Images)
        .Field("m_ItemSprites", &SlotLockView::m_ItemSprites);
}

void SlotLockView::Awake() {
    m_Shown.assign(m_Images.size(), SlotLock::kEmpty);
}

// The lock builds its slots from the save whenever the mission is made, so following it frame by frame is also all it
// takes after a restart.
void SlotLockView::Update() {
    if (!m_Lock) return;
    for (int slot = 0; slot < std::ssize(m_Images); ++slot) {
        const int item = m_Lock->ItemIn(slot);
        if (item == m_Shown[slot]) continue;
        m_Shown[slot] = item;
        Image& image = *m_Images[slot];
        if (item == SlotLock::kEmpty) {
            Extension::InVisiable(image);
            continue;
        }
        image.SetSprite(m_ItemSprites.at(item));
        image.SetNativeSize();
        Extension::Visiable(image);
    }
}

}  // namespace lantern

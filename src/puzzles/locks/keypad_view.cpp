/*
 * Polls a keypad lock every frame and shows as many lights as its entry has reached, touching the
 * pictures only when that number changes.
 */
#include "puzzles/locks/keypad_view.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "shell/ui/extension.h"

namespace lantern {

void KeypadView::Describe(Schema<KeypadView>& schema) {
    schema.Field("m_Lock", &KeypadView::m_Lock).Field("m_Lights", &KeypadView::m_Lights);
}

void KeypadView::Update() {
    if (!m_Lock) return;
    const int count = static_cast<int>(m_Lights.size());
    // An open lock lights everything whatever was pressed, since it need not have been opened by
    // presses.
    const int lit = m_Lock->LockOpend() ? count : std::min(m_Lock->Presses(), count);
    // m_Lit starts at -1, so the first update sets every light even when none is to be lit.
    if (lit == m_Lit) return;
    m_Lit = lit;
    for (int light = 0; light < count; ++light) {
        if (light < lit) {
            Extension::Visiable(*m_Lights[light]);
        } else {
            Extension::InVisiable(*m_Lights[light]);
        }
    }
}

}  // namespace lantern

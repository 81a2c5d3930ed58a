/*
 * Makes a button's calls on a click and tints what is staged to show its state.
 */
#include "engine/ui/button.h"

#include "engine/scene/schema.h"

namespace lantern {
namespace {

constexpr Color kPressedTint{0.72f, 0.72f, 0.72f, 1};
constexpr Color kDisabledTint{0.7f, 0.7f, 0.7f, 0.55f};

}  // namespace

void Button::Describe(Schema<Button>& schema) {
    schema.Field("onClick", &Button::m_OnClick)
        .Field("interactable", &Button::m_Interactable)
        .Field("feedback", &Button::m_Feedback)
        .Method("SetInteractable", &Button::SetInteractable);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (m_Interactable) m_OnClick.Invoke();
}

void Button::Modify(Staging& staging) const {
    // Without feedback nothing is tinted. A button that is not interactable gets the disabled tint
    // even while pressed.
    if (!m_Feedback || (m_Interactable && !m_Pressed)) return;
    staging.tint = staging.tint * (m_Interactable ? kPressedTint : kDisabledTint);
}

}  // namespace lantern

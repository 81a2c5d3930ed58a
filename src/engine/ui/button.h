#pragma once

#include "engine/scene/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/stage.h"

namespace lantern {

// Makes its calls when a graphic on its node, or below it, is clicked.
class Button : public Component,
               public PointerClickHandler,
               public PointerDownHandler,
               public PointerUpHandler,
               public StagingModifier {
public:
    static void Describe(Schema<Button>& schema);

    Event& OnClick() { return m_OnClick; }

    // One that is not interactable still swallows its clicks.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }

    // Whether it darkens while pressed and greys while not interactable. The graphics' own colours stay as they are.
    void SetFeedback(bool feedback) { m_Feedback = feedback; }

    void OnPointerClick(const PointerEvent& pointer) override;
    bool InvitesClick(Vec2) const override { return m_Interactable; }
    void OnPointerDown(const PointerEvent&) override { m_Pressed = true; }
    void OnPointerUp(const PointerEvent&) override { m_Pressed = false; }
    void OnDisable() override { m_Pressed = false; }
    void Modify(Staging& staging) const override;

private:
    Event m_OnClick;
    bool m_Interactable = true;
    bool m_Feedback = false;
    bool m_Pressed = false;
};

}  // namespace lantern

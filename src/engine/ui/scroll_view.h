#pragma once

#include <array>

#include "engine/ui/pointer.h"

namespace lantern {

// What happens at the ends: the content gives and springs back, or it stops dead.
enum class ScrollMovement { Elastic, Clamped };

constexpr auto EnumNames(ScrollMovement) {
    return std::array{"Elastic", "Clamped"};
}

// Moves its content behind a viewport by drag and wheel. Content that is smaller than the viewport rests where its
// pivot says. The view does not clip by itself: the viewport carries a RectClip.
class ScrollView : public Component, public DragHandler, public ScrollHandler {
public:
    static void Describe(Schema<ScrollView>& schema);

    Node* Content() const { return m_Content.Get(); }
    void SetContent(Node* content) { m_Content = content; }
    ScrollMovement Movement() const { return m_Movement; }
    void SetMovement(ScrollMovement movement) { m_Movement = movement; }
    void StopMovement();

    // How far the content reaches past the view's upper and lower edges, or 0 where it does not.
    float HiddenAbove() const;
    float HiddenBelow() const;

    void OnInitializePotentialDrag(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent&) override { m_Dragging = false; }
    void OnScroll(const PointerEvent& pointer) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // All in the space of the content's parent.
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    Vec2 ToContentSpace(Vec2 worldPoint) const;

    Rect RestingPositions() const;
    bool Scrolls(int axis) const { return axis == 0 ? m_Horizontal : m_Vertical; }
    float Glide(int axis, float position, float least, float most, float seconds);

    Ref<Node> m_Content;
    Ref<Node> m_Viewport;  // this node when there is none
    bool m_Horizontal = false;
    bool m_Vertical = true;
    ScrollMovement m_Movement = ScrollMovement::Elastic;
    bool m_Inertia = true;
    float m_WheelStep = 80;

    bool m_Dragging = false;
    Vec2 m_Grip{0};  // from the pointer to the content
    Vec2 m_LastPosition{0};
    Vec2 m_Velocity{0};
    Vec2 m_WheelTravel{0};  // still to go
};

}  // namespace lantern

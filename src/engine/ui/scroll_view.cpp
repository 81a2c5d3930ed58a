#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"
#include "engine/scene/schema.h"

namespace lantern {
namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 3;
constexpr float kSpring = 14;
constexpr float kBrakePastEnd = 30;
constexpr float kWheelEase = 20;
constexpr float kVelocityMemory = 30;

// Below these, motion ends, so that a still screen is really still.
constexpr float kRestSpeed = 10;
constexpr float kRestDistance = 0.25f;

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

// What is left of a distance that shrinks at a rate, down to exactly nothing.
float Shrunk(float distance, float rate, float seconds) {
    return std::abs(distance) < kRestDistance ? 0 : distance * Decay(rate, seconds);
}

// How far content gives when pulled past its end: ever less, and never by a whole view.
float Give(float pull, float viewSize) {
    constexpr float kSlack = 0.55f;
    return pull == 0 ? 0 : pull * kSlack * viewSize / (std::abs(pull) * kSlack + viewSize);
}

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Field("content", &ScrollView::m_Content)
        .Field("viewport", &ScrollView::m_Viewport)
        .Field("horizontal", &ScrollView::m_Horizontal)
        .Field("vertical", &ScrollView::m_Vertical)
        .Field("movement", &ScrollView::m_Movement)
        .Field("inertia", &ScrollView::m_Inertia)
        .Field("wheelStep", &ScrollView::m_WheelStep);
}

void ScrollView::StopMovement() {
    m_Velocity = m_WheelTravel = Vec2(0);
}

float ScrollView::HiddenAbove() const {
    return m_Content ? std::max(ContentBounds().max.y - ViewBounds().max.y, 0.0f) : 0;
}

float ScrollView::HiddenBelow() const {
    return m_Content ? std::max(ViewBounds().min.y - ContentBounds().min.y, 0.0f) : 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& pointer) {
    if (!m_Content) return;
    m_Dragging = true;
    m_LastPosition = m_Content->AnchoredPosition();
    m_Grip = m_LastPosition - ToContentSpace(pointer.position);
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    if (!m_Dragging || !m_Content) return;
    const Vec2 wanted = ToContentSpace(pointer.position) + m_Grip;
    const Rect range = RestingPositions();
    Vec2 position = m_Content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        position[axis] = std::clamp(wanted[axis], range.min[axis], range.max[axis]);
        if (m_Movement == ScrollMovement::Elastic) {
            position[axis] += Give(wanted[axis] - position[axis], ViewBounds().Size()[axis]);
        }
    }
    m_Content->SetAnchoredPosition(position);
}

void ScrollView::OnScroll(const PointerEvent& pointer) {
    if (m_Dragging) return;
    // Most mice have one wheel, so a view that only runs sideways takes that.
    const Vec2 notches = m_Vertical ? pointer.delta : Vec2(pointer.delta.x - pointer.delta.y, 0);
    m_Velocity = Vec2(0);
    m_WheelTravel -= notches * m_WheelStep;
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!m_Content || seconds <= 0) return;
    Vec2 position = m_Content->AnchoredPosition();
    if (m_Dragging) {
        const Vec2 velocity = (position - std::exchange(m_LastPosition, position)) / seconds;
        if (m_Inertia) m_Velocity = Lerp(velocity, m_Velocity, Decay(kVelocityMemory, seconds));
        return;
    }
    const Rect range = RestingPositions();
    for (const int axis : {0, 1}) {
        if (Scrolls(axis)) position[axis] = Glide(axis, position[axis], range.min[axis], range.max[axis], seconds);
    }
    m_Content->SetAnchoredPosition(position);
}

void ScrollView::OnDisable() {
    m_Dragging = false;
    StopMovement();
}

float ScrollView::Glide(int axis, float position, float least, float most, float seconds) {
    float& velocity = m_Velocity[axis];
    if (std::abs(velocity) < kRestSpeed) velocity = 0;
    position += velocity * seconds;
    const float inside = std::clamp(position, least, most);
    velocity *= Decay(position == inside ? kFriction : kBrakePastEnd, seconds);
    const float beyond = m_Movement == ScrollMovement::Elastic ? Shrunk(position - inside, kSpring, seconds) : 0;

    // The wheel never pulls past an end.
    float& travel = m_WheelTravel[axis];
    const float goal = std::clamp(inside + travel, least, most);
    travel = Shrunk(goal - inside, kWheelEase, seconds);
    return goal - travel + beyond;
}

Rect ScrollView::ViewBounds() const {
    const Node& viewport = m_Viewport ? *m_Viewport : GetNode();
    const Node* parent = m_Content->Parent();
    if (parent == &viewport) return viewport.LocalRect();
    const Transform toParent = parent ? parent->WorldTransform().Inverse() : Transform();
    return (toParent * viewport.WorldTransform()).Bounds(viewport.LocalRect());
}

Rect ScrollView::ContentBounds() const {
    return m_Content->LocalTransform().Bounds(m_Content->LocalRect());
}

Vec2 ScrollView::ToContentSpace(Vec2 worldPoint) const {
    const Node* parent = m_Content->Parent();
    return parent ? parent->WorldToLocal(worldPoint) : worldPoint;
}

// The anchored positions at which the content leaves no gap in the view. They are worked out without its present
// position, whose rounding would otherwise keep it trembling.
Rect ScrollView::RestingPositions() const {
    const Node& content = *m_Content;
    const Rect view = ViewBounds();
    const Vec2 scaled = content.Size() * content.Scale();
    const Vec2 size{std::max(scaled.x, view.Size().x), std::max(scaled.y, view.Size().y)};
    const Vec2 most = view.min + size * content.Pivot() - content.AnchorPoint();
    return {most - (size - view.Size()), most};
}

}  // namespace lantern

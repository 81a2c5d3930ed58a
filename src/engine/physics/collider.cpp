/*
 * Finds overlaps between enabled colliders and reports each one when it begins. OnEnable and
 * OnDisable keep a list shared through the application's World slot, and LateUpdate tests its own
 * collider against that list. Each collider does this for itself, so the two sides of a contact
 * hear of it separately.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <memory>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/application.h"
#include "engine/scene/schema.h"

namespace lantern {
namespace {

struct World {
    std::vector<Ref<Collider>> colliders;
};

std::unique_ptr<b2Shape> WorldShape(const Collider& collider) {
    const Transform toWorld = collider.GetNode().WorldTransform();
    const Rect rect = collider.GetNode().LocalRect();
    const Vec2 center = toWorld.Apply(rect.Center());
    // A rectangle of 4 by 2 under a scale of 3 has half sizes 6 and 3; as a circle it gets the
    // smaller one, 3, as its radius.
    const Vec2 half = rect.Size() * Vec2(Length(toWorld.xAxis), Length(toWorld.yAxis)) * 0.5f;
    if (collider.shape == ColliderShape::Circle) {
        auto circle = std::make_unique<b2CircleShape>();
        circle->m_p = {center.x, center.y};
        circle->m_radius = std::min(half.x, half.y);
        return circle;
    }
    auto box = std::make_unique<b2PolygonShape>();
    box->SetAsBox(half.x, half.y, {center.x, center.y}, std::atan2(toWorld.xAxis.y, toWorld.xAxis.x));
    return box;
}

}  // namespace

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("shape", &Collider::shape);
}

void Collider::OnEnable() {
    App().Slot<World>().colliders.emplace_back(this);
}

void Collider::OnDisable() {
    std::erase(App().Slot<World>().colliders, this);
}

bool Collider::Overlaps(const Collider& other) const {
    b2Transform identity;
    identity.SetIdentity();
    // Both shapes are already in world space, hence the identity transforms.
    return b2TestOverlap(WorldShape(*this).get(), 0, WorldShape(other).get(), 0, identity, identity);
}

void Collider::LateUpdate() {
    // A pop-up that grows from nothing has all its pieces in one point at first, and that is no contact.
    constexpr float kLeastScale = 0.05f;
    if (Length(GetNode().WorldTransform().xAxis) < kLeastScale) return;

    // What touched before the view was closed still touches when it opens again, so the list outlasts OnDisable.
    const auto before = std::exchange(m_Touching, {});
    // All contacts are collected before any handler runs, so a handler that enables or disables
    // colliders cannot disturb this loop.
    for (const auto& other : App().Slot<World>().colliders) {
        if (other != this && Overlaps(*other)) m_Touching.push_back(other);
    }
    for (const auto& other : m_Touching) {
        if (std::find(before.begin(), before.end(), other) != before.end()) continue;
        const auto& components = GetNode().Components();
        // The size and the reference are tested again before each component, since a handler may
        // have changed either.
        for (std::size_t index = 0; index < components.size() && other; ++index) {
            if (auto* handler = dynamic_cast<ContactHandler*>(components[index].get())) handler->OnContact(*other);
        }
    }
}

}  // namespace lantern

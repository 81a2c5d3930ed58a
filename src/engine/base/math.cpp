/*
 * The parts of the rectangle and transform arithmetic that are too long for the header.
 */
#include "engine/base/math.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace lantern {
namespace {

// The signed factor by which the map scales areas; 0 when it flattens the plane.
float Determinant(const Transform& t) {
    return t.xAxis.x * t.yAxis.y - t.xAxis.y * t.yAxis.x;
}

}  // namespace

float Length(Vec2 vector) {
    return std::hypot(vector.x, vector.y);
}

Rect Rect::Intersection(const Rect& other) const {
    // Rectangles that do not meet give a `min` beyond `max`, which `Empty` reports.
    return {glm::max(min, other.min), glm::min(max, other.max)};
}

Rect Rect::Union(const Rect& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
}

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
    // Whole turns stay exactly upright, which lets the renderer take its fast path.
    const float angle = degrees == 0 ? 0 : glm::radians(std::fmod(degrees, 360.0f));
    if (angle == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    // At 90 degrees with scale (2, 3) the axes become about (0, 2) and (-3, 0).
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Transform::Bounds(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    const Vec2 half = rect.Size() * 0.5f;
    // Absolute values give the farthest corner on each axis: a 2 by 2 square turned by 45 degrees
    // reaches about 1.41 from its centre.
    const Vec2 reach = glm::abs(xAxis * half.x) + glm::abs(yAxis * half.y);
    return {center - reach, center + reach};
}

bool Transform::Invertible() const {
    return std::abs(Determinant(*this)) > 1e-12f;
}

Transform Transform::Inverse() const {
    if (!Invertible()) return {Vec2(0), Vec2(0), Vec2(0)};
    const float determinant = Determinant(*this);
    Transform inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // Needs the inverse axes first. For scale 2 and origin (10, 0) this gives (-5, 0).
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

}  // namespace lantern

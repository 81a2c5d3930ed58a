#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace lantern {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2i = glm::ivec2;

float Length(Vec2 vector);

// Unclamped, since some eases overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from * (1 - t) + to * t;
}

// Red, green, blue and straight alpha, each from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// An upright rectangle, edges included.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

// An affine map of the plane, given by where it sends the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    // Scales, then turns anticlockwise, then moves.
    static Transform From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
    Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Rect Bounds(const Rect& rect) const;

    // False for a map that flattens the plane; its Inverse sends every point to the origin.
    bool Invertible() const;
    Transform Inverse() const;

    // `inner` first, then this.
    Transform operator*(const Transform& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }
    bool operator==(const Transform&) const = default;
};

}  // namespace lantern

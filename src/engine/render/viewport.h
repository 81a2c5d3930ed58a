#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/quad.h"

namespace lantern {

// How world space lies on the screen.
struct Viewport {
    PixelSize size;
    float pixelsPerUnit = 1;

    Vec2 ToPixels(Vec2 world) const {
        return Vec2(size.width, size.height) / 2.0f + Vec2(world.x, -world.y) * pixelsPerUnit;
    }

    bool operator==(const Viewport&) const = default;
};

// How one object's own space lies on the screen, and the part of the screen it may paint.
struct Placement {
    Placement(const Viewport& viewport, const Transform& transform, const std::optional<Rect>& worldClip);

    Vec2 ToPixels(Vec2 local) const { return origin + right * local.x + up * local.y; }
    // A plain quad over a rectangle.
    Quad Cover(const Rect& rect, Pixel color) const;

    Vec2 origin;
    Vec2 right;  // one unit each
    Vec2 up;
    PixelRect clip;
};

// Adds a quad unless it would paint nothing.
void Emit(std::vector<Quad>& quads, Quad quad);

}  // namespace lantern

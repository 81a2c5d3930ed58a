/*
 * Maps world space, with y up and its origin at the screen's centre, to pixels with y down from
 * the top left. Placement reduces a transform to a pixel origin and two axis vectors, from which
 * Cover builds quads, and Emit filters what enters the list.
 */
#include "engine/render/viewport.h"

#include <cmath>

namespace lantern {
namespace {

// A quarter or half turn leaves crumbs where there should be zeros, which would send the quad down the slow path.
Vec2 Axis(Vec2 world, float pixelsPerUnit) {
    const auto clean = [&](float value) { return std::abs(value) < 1e-5f ? 0 : value * pixelsPerUnit; };
    return {clean(world.x), clean(-world.y)};
}

}  // namespace

Placement::Placement(const Viewport& viewport, const Transform& transform, const std::optional<Rect>& worldClip)
    : origin(viewport.ToPixels(transform.Apply({0, 0}))),
      right(Axis(transform.ApplyToVector({1, 0}), viewport.pixelsPerUnit)),
      up(Axis(transform.ApplyToVector({0, 1}), viewport.pixelsPerUnit)),
      clip(PixelRect::Of(viewport.size)) {
    if (!worldClip) return;
    const Vec2 low = viewport.ToPixels(worldClip->min);
    const Vec2 high = viewport.ToPixels(worldClip->max);
    // The y axis flips, so the top of the world clip, in high, gives the smaller pixel y.
    clip = clip.Intersection({NearestPixel(low.x), NearestPixel(high.y), NearestPixel(high.x), NearestPixel(low.y)});
}

Quad Placement::Cover(const Rect& rect, Pixel color) const {
    Quad quad;
    quad.origin = ToPixels({rect.min.x, rect.max.y});
    quad.across = right * (rect.max.x - rect.min.x);
    // The height is negated because up points up the screen, while down must run from the top edge
    // to the bottom.
    quad.down = up * (rect.min.y - rect.max.y);
    quad.color = color;
    quad.clip = clip;
    return quad;
}

void Emit(std::vector<Quad>& quads, Quad quad) {
    const float area = std::abs(quad.across.x * quad.down.y - quad.across.y * quad.down.x);
    if (area > 0.01f && quad.color != 0 && !quad.Bounds().Empty()) quads.push_back(std::move(quad));
}

}  // namespace lantern

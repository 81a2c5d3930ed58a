/*
 * Keeps the window's size and the scale derived from it, and converts between pixels and world
 * units with them.
 */
#include "engine/base/screen.h"

#include <algorithm>

#include "engine/application.h"

namespace lantern::Screen {
namespace {

struct State {
    Vec2i pixels{kReferenceSize};
    float pixelsPerUnit = 1;
};

}  // namespace

Vec2i PixelSize() {
    return App().Slot<State>().pixels;
}
float PixelsPerUnit() {
    return App().Slot<State>().pixelsPerUnit;
}

Vec2 Size() {
    const State& state = App().Slot<State>();
    return Vec2(state.pixels) / state.pixelsPerUnit;
}

Vec2 ToWorld(Vec2 pixel) {
    return (pixel - Vec2(PixelSize()) * 0.5f) * Vec2(1, -1) / PixelsPerUnit();
}
Vec2 ToPixel(Vec2 world) {
    return world * Vec2(1, -1) * PixelsPerUnit() + Vec2(PixelSize()) * 0.5f;
}

void SetPixelSize(Vec2i size) {
    State& state = App().Slot<State>();
    // At least 1 each way, so the scale is never 0 as a divisor.
    state.pixels = {std::max(size.x, 1), std::max(size.y, 1)};
    const Vec2 fit = Vec2(state.pixels) / kReferenceSize;
    // The tighter side decides: 2272 by 640 pixels gives min(2, 1) = 1, and a `Size` of 2272 by
    // 640 units.
    state.pixelsPerUnit = std::min(fit.x, fit.y);
}

}  // namespace lantern::Screen

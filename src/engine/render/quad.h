#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace lantern {

// The one thing a surface can paint: a parallelogram of the screen, in pixels with y down, filled with a part of a
// bitmap or with plain colour. Sprites, glyphs, materials and the GUI all come down to these.
struct Quad {
    Vec2 origin{};  // where the top-left corner of the source lands
    Vec2 across{};  // from there to its top-right corner
    Vec2 down{};    // and to its bottom-left one

    std::shared_ptr<const Bitmap> bitmap;
    unsigned revision = 0;
    Vec2 sourceOrigin{};
    Vec2 sourceSize{};

    Pixel color = 0xffffffff;  // multiplies the bitmap
    PixelRect clip;
    bool triangle = false;  // only the half at the origin

    // Takes the whole of a bitmap as the source.
    void SetBitmap(std::shared_ptr<const Bitmap> whole);

    // Its sides run along the screen's. Such a quad covers whole pixels, so neighbours meet without a seam.
    bool Upright() const { return !triangle && across.y == 0 && down.x == 0; }
    // Nothing behind its bounds shows through.
    bool Opaque() const;
    // The pixels it may touch.
    PixelRect Bounds() const;

    bool operator==(const Quad&) const = default;
};

// The nearest edge between pixels; safe for any float.
int NearestPixel(float position);

// A few rectangles that do not overlap, outside which the two frames look the same.
std::vector<PixelRect> ChangedAreas(std::span<const Quad> before, std::span<const Quad> after);

}  // namespace lantern

/*
 * Breaks one image into textured or plain quads and hands them to Emit with the caller's list.
 * Paint picks a route by material, picture and borders; each gets its screen shape from
 * Placement::Cover and then sets which part of a bitmap fills it, if any. Image rectangles have y
 * pointing up while bitmap rows run down, so routes that cut a picture up measure from the top
 * edge. Only the hole's bitmap is kept between calls.
 */
#include "engine/render/image_painter.h"

#include <array>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/render/pixel_color.h"
#include "engine/render/sprite.h"

namespace lantern {
namespace {

constexpr int kHoleSide = 256;
// The hole's edge fades from this much inside its radius to as much outside.
constexpr float kHoleSoftness = 0.08f;
// The hole's bitmap spans 1.1 radii to each side of its centre. The fade ends at 1.08, so at its
// border the bitmap already has the full colour of the bars around it.
constexpr float kHoleReach = 1.1f;

// In canvas units.
constexpr float kHazeStripHeight = 2;
constexpr float kHazeWaveLength = 64;

Vec2 Rounded(Vec2 point) {
    return Vec2(NearestPixel(point.x), NearestPixel(point.y));
}

// Moves the edges of an upright piece to whole pixels, so that pieces which share an edge meet exactly.
Quad Snapped(Quad quad) {
    if (!quad.Upright()) return quad;
    // The nudge keeps an edge at half a pixel from rounding differently for the pieces on either side of it.
    const Vec2 start = Rounded(quad.origin + 0.01f);
    // The far corner is rounded, not the size, which could leave gaps. An origin of 0.4 and a
    // width of 10.3 give edges at 0 and 11, and a neighbour beginning at 10.7 also starts at 11.
    const Vec2 size = Rounded(quad.origin + quad.across + quad.down + 0.01f) - start;
    quad.origin = start;
    quad.across.x = size.x;
    quad.down.y = size.y;
    return quad;
}

// A picture shown at about its own size is put exactly on the screen's pixels: that is sharper, and a plain copy.
void PaintWhole(Quad quad, std::shared_ptr<const Bitmap> picture, std::vector<Quad>& quads) {
    const Vec2 shown{glm::length(quad.across), glm::length(quad.down)};
    while (picture->Size().width > 1.9f * shown.x + 2 && picture->Size().height > 1.9f * shown.y + 2) {
        picture = std::shared_ptr(picture->Halved());
    }
    quad.SetBitmap(std::move(picture));
    const Vec2 excess = glm::abs(quad.sourceSize - shown);
    // SetBitmap has just set sourceSize, so 99.6 pixels shown from a bitmap of 100 become exactly
    // 100. Lengths carry no sign; copysign keeps a mirrored picture mirrored.
    if (quad.Upright() && excess.x < 1 && excess.y < 1) {
        quad.origin = Rounded(quad.origin);
        quad.across.x = std::copysign(quad.sourceSize.x, quad.across.x);
        quad.down.y = std::copysign(quad.sourceSize.y, quad.down.y);
    }
    Emit(quads, std::move(quad));
}

// The four lines that cut one direction of a nine-slice, on the screen and in the picture. Borders shrink if they must.
struct Cuts {
    Cuts(float length, float spriteLength, int pixels, float first, float second) {
        // Borders of 30 and 50 in a length of 40 are halved, so the cuts fall at 0, 15, 15 and 40
        // and the middle is empty. The source cuts stay unsqueezed, so corners shrink whole.
        const float squeeze = first + second > length ? length / (first + second) : 1;
        const auto size = static_cast<float>(pixels);
        shown = {0, first * squeeze, length - second * squeeze, length};
        source = {0, std::round(first * size / spriteLength), size - std::round(second * size / spriteLength), size};
    }

    std::array<float, 4> shown{};
    std::array<float, 4> source{};
};

void PaintSliced(const ImageDraw& image, const std::shared_ptr<const Bitmap>& picture, const Placement& placement,
                 std::vector<Quad>& quads) {
    const auto [left, top, right, bottom] = image.sprite->Borders();
    const Vec2 size = image.rect.Size();
    const Cuts columns(size.x, image.sprite->Size().x, picture->Size().width, left, right);
    const Cuts rows(size.y, image.sprite->Size().y, picture->Size().height, top, bottom);
    const Vec2 corner{image.rect.min.x, image.rect.max.y};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            Quad quad = placement.Cover({corner + Vec2(columns.shown[x], -rows.shown[y + 1]),
                                         corner + Vec2(columns.shown[x + 1], -rows.shown[y])},
                                        ToPixel(image.color));
            // This must come before the source is set below, as SetBitmap resets it to the whole
            // bitmap.
            quad.SetBitmap(picture);
            quad.sourceOrigin = {columns.source[x], rows.source[y]};
            quad.sourceSize = Vec2(columns.source[x + 1], rows.source[y + 1]) - quad.sourceOrigin;
            Emit(quads, Snapped(std::move(quad)));
        }
    }
}

// Thin strips, each showing the picture from a slightly different place. The ripple dies away at the top and bottom.
void PaintHaze(const ImageDraw& image, const MaterialState& material, const std::shared_ptr<const Bitmap>& picture,
               const Placement& placement, std::vector<Quad>& quads) {
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    const Vec2 size = image.rect.Size();
    const Vec2 pixels(picture->Size().width, picture->Size().height);
    const Vec2 density = pixels / size;
    for (int strip = 0; strip * kHazeStripHeight < size.y; ++strip) {
        const float top = strip * kHazeStripHeight;
        const float bottom = std::min(top + kHazeStripHeight, size.y);
        const float waves = top / kHazeWaveLength;
        // Full power is reached 32 units in from the top or bottom, and half of it at 16. The
        // outermost strips get none, so the image keeps its outline there.
        const float power = material.strength * std::min(std::min(top, size.y - bottom) / kHazeWaveLength * 2, 1.0f);
        const Vec2 shift = power * Vec2(std::sin(kTurn * (waves + material.offset.y)),
                                        std::sin(kTurn * (waves * 0.6f + material.offset.x)) / 2);
        Quad quad =
            placement.Cover({{image.rect.min.x, image.rect.max.y - bottom}, {image.rect.max.x, image.rect.max.y - top}},
                            ToPixel(image.color));
        quad.SetBitmap(picture);
        quad.sourceOrigin = glm::clamp((Vec2(0, top) + shift) * density, Vec2(0), pixels);
        quad.sourceSize = glm::clamp((Vec2(size.x, bottom) + shift) * density, Vec2(0), pixels) - quad.sourceOrigin;
        Emit(quads, Snapped(std::move(quad)));
    }
}

std::shared_ptr<const Bitmap> MakeHole() {
    auto hole = std::make_shared<Bitmap>(PixelSize{kHoleSide, kHoleSide}, Bitmap::Format::Coverage);
    for (int y = 0; y < kHoleSide; ++y) {
        for (int x = 0; x < kHoleSide; ++x) {
            // The distance from the centre to the pixel's middle, in hole radii. Up to 0.92 the
            // coverage is 0, and at 1 it is half, stored as 128.
            const float radius = glm::length((Vec2(x, y) + 0.5f) * (2.0f / kHoleSide) - 1.0f) * kHoleReach;
            hole->Bytes(y)[x] = ToByte(glm::smoothstep(1 - kHoleSoftness, 1 + kHoleSoftness, radius));
        }
    }
    return hole;
}

}  // namespace

void ImagePainter::Paint(const ImageDraw& image, const MaterialState& material, std::shared_ptr<const Bitmap> picture,
                         const Placement& placement, std::vector<Quad>& quads) {
    // The negated test turns away NaN edges too. Slicing and haze divide by lengths taken from
    // this rectangle and need them above zero.
    if (!(image.rect.max.x > image.rect.min.x && image.rect.max.y > image.rect.min.y)) return;
    Quad whole = placement.Cover(image.rect, ToPixel(image.color));
    // The order matters: a spotlight needs no picture, a material's surface is shown even where
    // the picture is null, and haze and slicing read the picture, so they come after the null
    // check.
    if (material.kind == MaterialKind::Spotlight) {
        PaintSpotlight(image, material, placement, quads);
    } else if (material.surface) {
        PaintWhole(std::move(whole), material.surface, quads);
    } else if (!picture) {
        Emit(quads, std::move(whole));
    } else if (material.kind == MaterialKind::HeatHaze) {
        PaintHaze(image, material, picture, placement, quads);
    } else if (image.sliced && image.sprite->HasBorders()) {
        PaintSliced(image, picture, placement, quads);
    } else {
        PaintWhole(std::move(whole), std::move(picture), quads);
    }
}

// A picture of the hole, and four plain bars around it.
void ImagePainter::PaintSpotlight(const ImageDraw& image, const MaterialState& material, const Placement& placement,
                                  std::vector<Quad>& quads) {
    if (!m_Hole) m_Hole = MakeHole();
    const Pixel color = ToPixel(image.color);
    // A radius of zero or less closes the hole: the bars then fill the whole rectangle, and the
    // return below comes before the division by reach.
    const float reach = std::max(material.strength, 0.0f) * kHoleReach;
    const Vec2 corner = material.offset + Vec2(-reach, reach);
    const auto [low, high] = image.rect;
    // Only the part of the hole inside the image is drawn. In a rectangle from 0 to 100, a centre
    // at 90 and a reach of 22 give 68 to 100, which shows the left 32/44 of the bitmap.
    const Vec2 holeLow = glm::clamp(material.offset - reach, low, high);
    const Vec2 holeHigh = glm::clamp(material.offset + reach, low, high);
    // Below, above, left and right of the hole. The bars do not overlap, so a translucent colour
    // is not laid on twice.
    for (const Rect& bar :
         {Rect{low, {high.x, holeLow.y}}, Rect{{low.x, holeHigh.y}, high},
          Rect{{low.x, holeLow.y}, {holeLow.x, holeHigh.y}}, Rect{{holeHigh.x, holeLow.y}, {high.x, holeHigh.y}}}) {
        Emit(quads, Snapped(placement.Cover(bar, color)));
    }
    if (reach == 0) return;
    const float density = kHoleSide / (2 * reach);
    Quad hole = placement.Cover({holeLow, holeHigh}, color);
    hole.SetBitmap(m_Hole);
    hole.sourceOrigin = Vec2(holeLow.x - corner.x, corner.y - holeHigh.y) * density;
    hole.sourceSize = (holeHigh - holeLow) * density;
    Emit(quads, Snapped(std::move(hole)));
}

}  // namespace lantern

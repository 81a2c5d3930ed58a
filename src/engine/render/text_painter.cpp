/*
 * Turns each laid-out glyph into a quad, in up to two passes: outlines first, then fills. Paint
 * derives a raster size from the placement and asks Glyph for a bitmap, which comes from a map
 * kept between calls or is rasterised on first use. The vectors across and down then lay the
 * bitmap on the screen. The map is swept by memory use, and the sweep relies on quads sharing
 * ownership of their bitmaps.
 */
#include "engine/render/text_painter.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/render/pixel_color.h"

namespace lantern {
namespace {

constexpr std::size_t kBudgetBytes = 4 << 20;
// Small glyphs are rasterised at thirds of a pixel, which keeps the spaces between letters even.
constexpr float kShifts = 3;
constexpr float kLargestShiftedSize = 28;

// Scaled text is rasterised at a few sizes only, or a pop-in would rasterise it afresh on every frame.
float RasterScale(float scale) {
    // Rounds to the nearest power of two between 1 and 4: 1.3 gives 1, 1.5 gives 2 and 9 gives 4.
    return std::clamp(std::exp2(std::round(std::log2(scale))), 1.0f, 4.0f);
}

}  // namespace

void TextPainter::Paint(const TextDraw& text, const Placement& placement, const Viewport& viewport,
                        std::vector<Quad>& quads) {
    const float scale = std::max(glm::length(placement.right), glm::length(placement.up)) / viewport.pixelsPerUnit;
    if (!(scale > 0.01f)) return;
    const float density = viewport.pixelsPerUnit * RasterScale(scale);
    const float pixelSize = text.layout->FontSize() * density;
    // True only for unrotated text whose scale equals the raster scale, so that one bitmap pixel
    // covers one screen pixel; otherwise across and down stretch or turn the bitmap.
    const bool aligned =
        glm::distance(placement.right, Vec2(density, 0)) + glm::distance(placement.up, Vec2(0, -density)) < 1e-3f;
    const Vec2 across = aligned ? Vec2(1, 0) : placement.right / density;
    const Vec2 down = aligned ? Vec2(0, 1) : -placement.up / density;
    const float shifts = pixelSize <= kLargestShiftedSize ? kShifts : 1;
    const int reach = NearestPixel(2 * text.layout->FontSize() * scale * viewport.pixelsPerUnit);

    const auto paintGlyphs = [&](float outline) {
        for (const TextLayout::Glyph& glyph : text.layout->Glyphs()) {
            if (text.visibleCharacters >= 0 && glyph.character >= text.visibleCharacters) break;
            Vec2 pen = placement.ToPixels(text.topLeft + glyph.origin);
            const int x = NearestPixel(pen.x);
            const int y = NearestPixel(pen.y);
            // Culling comes before the call to Glyph, so a glyph outside the clip costs no
            // rasterising.
            if (placement.clip.Intersection({x - reach, y - reach, x + reach, y + reach}).Empty()) continue;

            float shift = 0;
            if (aligned) {
                const float steps = std::round(pen.x * shifts);
                pen = Vec2(std::floor(steps / shifts), y);
                shift = (steps - pen.x * shifts) / shifts;
            }
            // The outline is the dearer to rasterise, and a third of a pixel does not show in it.
            const FontFace::Raster& raster =
                Glyph(glyph, pixelSize, outline > 0 && shifts > 1 ? 1 / shifts : shift, outline);
            if (!raster.bitmap) continue;

            Color color = outline > 0 ? text.outlineColor : glyph.color.value_or(text.color);
            // The text's own colour already carries its alpha, so only the other colours are
            // multiplied: text at 0.5 turns an outline of 0.8 into 0.4.
            if (outline > 0 || glyph.color) color.a *= text.color.a;
            Quad quad;
            quad.SetBitmap(raster.bitmap);
            quad.origin = pen + across * raster.offset.x + down * raster.offset.y;
            quad.across = across * quad.sourceSize.x;
            quad.down = down * quad.sourceSize.y;
            quad.color = ToPixel(color);
            quad.clip = placement.clip;
            Emit(quads, std::move(quad));
        }
    };
    if (text.outlineWidth > 0) paintGlyphs(text.outlineWidth * density);
    paintGlyphs(0);
}

// The returned reference holds at least until the next call, since std::map does not move its
// entries and the sweep runs only on entry.
const FontFace::Raster& TextPainter::Glyph(const TextLayout::Glyph& glyph, float pixelSize, float shift,
                                           float outline) {
    if (m_Bytes > kBudgetBytes) {
        // Those on the screen are held by the last frame's quads too.
        std::erase_if(m_Glyphs, [](const auto& entry) { return entry.second.bitmap.use_count() <= 1; });
        // What survives is not counted. If it were, a screen that alone exceeded the budget would
        // sweep the map on every call.
        m_Bytes = 0;
    }
    const auto [entry, added] = m_Glyphs.try_emplace({glyph.face, glyph.index, pixelSize, shift, outline});
    FontFace::Raster& raster = entry->second;
    if (added) {
        raster = glyph.face->Rasterize(glyph.index, pixelSize, shift, outline);
        if (raster.bitmap) m_Bytes += static_cast<std::size_t>(raster.bitmap->Stride()) * raster.bitmap->Size().height;
    }
    return raster;
}

}  // namespace lantern

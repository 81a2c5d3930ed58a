#pragma once

#include <map>
#include <tuple>

#include "engine/render/draw_list.h"
#include "engine/render/fonts.h"
#include "engine/render/viewport.h"

namespace lantern {

// Turns laid-out text into quads, with glyphs rasterised at the screen's resolution and kept for the next frame.
class TextPainter {
public:
    void Paint(const TextDraw& text, const Placement& placement, const Viewport& viewport, std::vector<Quad>& quads);

private:
    // The face, the glyph, its size, its shift and its outline.
    using Key = std::tuple<std::shared_ptr<FontFace>, std::uint32_t, float, float, float>;

    const FontFace::Raster& Glyph(const TextLayout::Glyph& glyph, float pixelSize, float shift, float outline);

    std::map<Key, FontFace::Raster> m_Glyphs;
    std::size_t m_Bytes = 0;
};

}  // namespace lantern

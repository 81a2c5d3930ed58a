#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/text_layout.h"

namespace lantern {

class Bitmap;
class BundleFile;

// One typeface: it measures text in ems and draws glyphs in pixels.
class FontFace {
public:
    struct Shaped {
        std::uint32_t index = 0;
        std::size_t character = 0;
        Vec2 offset{};
        float advance = 0;
    };

    // The bitmap is null for a glyph with no ink. Its top-left corner lies at `offset` from the pen, with y down.
    struct Raster {
        std::shared_ptr<const Bitmap> bitmap;
        Vec2 offset{};
    };

    // Null unless the bytes, which `storage` keeps alive, are a font.
    static std::shared_ptr<FontFace> Open(std::string_view bytes, std::shared_ptr<const void> storage);
    ~FontFace();

    std::string_view Bytes() const;
    bool Has(char32_t character) const;
    std::vector<Shaped> Shape(std::u32string_view text) const;

    // Moved right by `shift` of a pixel, and grown by `outline` pixels all round.
    Raster Rasterize(std::uint32_t index, float pixelSize, float shift, float outline);

private:
    struct Handles;

    FontFace();

    std::unique_ptr<Handles> m_Handles;
};

// The four faces of the game, each opened when a character first needs it.
class Fonts {
public:
    // Those of the application's resources.
    Fonts();
    explicit Fonts(std::shared_ptr<const BundleFile> bundle);

    // The first face that has the character, or else the Latin one; null only if that is missing.
    const std::shared_ptr<FontFace>& FaceFor(char32_t character, TextScript script);
    const std::shared_ptr<FontFace>& Face(TextScript script);

private:
    std::shared_ptr<const BundleFile> m_Bundle;
    std::array<std::optional<std::shared_ptr<FontFace>>, 4> m_Faces;
};

}  // namespace lantern

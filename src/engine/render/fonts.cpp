/*
 * Opens typefaces from a bundle, shapes text with HarfBuzz and draws glyphs with FreeType. Fonts
 * picks a face for a character and opens it on first use. That face then turns text into glyph
 * indices with places in ems, and Rasterize turns such an index into a coverage bitmap at a pixel
 * size. Both libraries read the font's bytes in place, so each face holds on to their storage.
 */
#include "engine/render/fonts.h"

#include <cmath>
#include <cstring>

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/base/platform_log.h"
#include "engine/io/bundle_file.h"
#include "engine/io/resources.h"
#include "engine/render/bitmap.h"

namespace lantern {
namespace {

// Indexed by the value of TextScript, so the order must match that enumeration.
constexpr std::array kFontNames{kLatinFont, kChineseFont, kJapaneseFont, kKoreanFont};

// FreeType counts in 64ths of a pixel: 12.5 becomes 800.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

// Dashes, quotation marks and ellipses, which Chinese and Japanese set a full em wide.
bool IsSharedPunctuation(char32_t character) {
    return character >= U'—' && character <= U'…';
}

// With a blank pixel all round, so that it keeps soft edges when it is scaled or turned.
FontFace::Raster Padded(const FT_BitmapGlyphRec& glyph) {
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    if (width == 0 || height == 0) return {};
    auto bitmap = std::make_shared<Bitmap>(PixelSize{width + 2, height + 2}, Bitmap::Format::Coverage);
    for (int y = 0; y < height; ++y) {
        // Rows in the source lie `pitch` bytes apart, which need not equal the width.
        std::memcpy(bitmap->Bytes(y + 1) + 1, glyph.bitmap.buffer + std::ptrdiff_t{y} * glyph.bitmap.pitch, width);
    }
    // FreeType measures `top` upwards from the baseline, while y points down here. With the blank
    // pixel, left 2 and top 10 give (1, -11).
    return {std::move(bitmap), Vec2(glyph.left - 1, -glyph.top - 1)};
}

}  // namespace

// Each face has a library of its own, so that a layout may keep it for longer than the fonts last.
struct FontFace::Handles {
    std::shared_ptr<const void> storage;
    std::string_view bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    hb_font_t* shaper = nullptr;
};

FontFace::FontFace() : m_Handles(std::make_unique<Handles>()) {}

// The stroker belongs to the library and goes before it; the library then frees the face itself.
// The calls accept null, so a font that failed halfway through Open is cleaned up here too. The
// storage is released only afterwards, with m_Handles.
FontFace::~FontFace() {
    hb_font_destroy(m_Handles->shaper);
    FT_Stroker_Done(m_Handles->stroker);
    FT_Done_FreeType(m_Handles->library);
}

std::shared_ptr<FontFace> FontFace::Open(std::string_view bytes, std::shared_ptr<const void> storage) {
    std::shared_ptr<FontFace> font(new FontFace);
    Handles& handles = *font->m_Handles;
    handles.storage = std::move(storage);
    handles.bytes = bytes;
    // FreeType returns zero for success, so the chain stops at the first step that fails.
    if (FT_Init_FreeType(&handles.library) || FT_Stroker_New(handles.library, &handles.stroker) ||
        FT_New_Memory_Face(handles.library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                           static_cast<FT_Long>(bytes.size()), 0, &handles.face) ||
        !FT_IS_SCALABLE(handles.face)) {
        return nullptr;
    }
    hb_blob_t* blob = hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    handles.shaper = hb_font_create(face);
    // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so only the
    // local references are given up.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return font;
}

std::string_view FontFace::Bytes() const {
    return m_Handles->bytes;
}

bool FontFace::Has(char32_t character) const {
    return FT_Get_Char_Index(m_Handles->face, character) != 0;
}

std::vector<FontFace::Shaped> FontFace::Shape(std::u32string_view text) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Left to guess, the shaper would take the machine's language and could pick other forms of a letter.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Direction and language are set by now, so this only fills in the script, judged by the text.
    hb_buffer_guess_segment_properties(buffer.get());
    // Letters appear one by one and take a caret between them, so they are never joined.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(m_Handles->shaper, buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float em = m_Handles->face->units_per_EM;
    std::vector<Shaped> shaped;
    shaped.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // The cluster is the index of a character in `text`. Places come in font units: with 1000
        // units to the em, an advance of 500 becomes 0.5.
        shaped.push_back({glyphs[i].codepoint, glyphs[i].cluster, Vec2(places[i].x_offset, places[i].y_offset) / em,
                          static_cast<float>(places[i].x_advance) / em});
    }
    return shaped;
}

FontFace::Raster FontFace::Rasterize(std::uint32_t index, float pixelSize, float shift, float outline) {
    FT_Face face = m_Handles->face;
    FT_Glyph glyph = nullptr;
    // At 72 dots per inch a point is one pixel, so the size is in pixels per em.
    if (FT_Set_Char_Size(face, 0, ToFixed(pixelSize), 72, 72) ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &glyph)) {
        return {};
    }
    if (outline > 0) {
        FT_Stroker_Set(m_Handles->stroker, ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the glyph with its outer border alone, which when filled gives the whole letter
        // grown by the outline.
        FT_Glyph_StrokeBorder(&glyph, m_Handles->stroker, false, true);
    }
    FT_Vector origin{ToFixed(shift), 0};
    Raster raster;
    // On success the bitmap takes the place of the outline in `glyph`, and on failure the outline
    // stays, so one release below suits both.
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true)) {
        raster = Padded(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return raster;
}

Fonts::Fonts() : Fonts(Resources::File()) {}

Fonts::Fonts(std::shared_ptr<const BundleFile> bundle) : m_Bundle(std::move(bundle)) {}

const std::shared_ptr<FontFace>& Fonts::FaceFor(char32_t character, TextScript script) {
    const bool wide =
        IsSharedPunctuation(character) && (script == TextScript::Chinese || script == TextScript::Japanese);
    // Latin letters come from the Latin face even in Japanese text, but an ellipsis there tries
    // the Japanese face first. Repeated candidates cost little, since opened faces are kept.
    for (const TextScript candidate : {wide ? script : TextScript::Latin, TextScript::Latin, script,
                                       TextScript::Chinese, TextScript::Japanese, TextScript::Korean}) {
        const auto& face = Face(candidate);
        if (face && face->Has(character)) return face;
    }
    return Face(TextScript::Latin);
}

const std::shared_ptr<FontFace>& Fonts::Face(TextScript script) {
    const auto slot = static_cast<std::size_t>(script);
    // An empty optional means not tried yet, and a null pointer inside it means tried without
    // success. A missing or corrupt font is thus read, and logged if corrupt, only once.
    auto& face = m_Faces[slot];
    if (face) return *face;
    const auto bytes = m_Bundle ? m_Bundle->Read(EntryKind::Font, kFontNames[slot]) : std::nullopt;
    // The bundle is passed as the storage, so a face that outlives this object still has its
    // bytes.
    face = bytes ? FontFace::Open(*bytes, m_Bundle) : nullptr;
    if (bytes && !*face) PlatformLog::Error("The font " + std::string(kFontNames[slot]) + " is corrupt");
    return *face;
}

}  // namespace lantern

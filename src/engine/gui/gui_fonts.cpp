/*
 * Gathers the font sizes and characters that controls use and builds ImGui's atlas from just
 * those. Use records a request during a frame and marks the atlas stale if it is new; Rebuild, run
 * between frames, loads the faces, rasterizes them and copies the result into a bitmap for the
 * quads.
 */
#include "engine/gui/gui_fonts.h"

#include <cstring>

#include <imgui.h>

#include "engine/application.h"
#include "engine/render/fonts.h"
#include "engine/render/quad.h"

namespace lantern {
namespace {

// ImGui measures a font by its whole line, not by its em.
constexpr float kLinePerEm = 1.25f;
// A window being dragged to another size asks for one size after another.
constexpr std::size_t kMaxSizes = 8;

}  // namespace

ImFont* GuiFonts::Use(float size, std::u32string_view text) {
    for (const char32_t character : text) {
        // ASCII is left out because Rebuild loads it regardless.
        if (character > U'~' && character <= IM_UNICODE_CODEPOINT_MAX) m_Stale |= m_Characters.insert(character).second;
    }
    // A size of 15 becomes 18.75 and is kept as 19. A new entry holds null until the next Rebuild.
    const auto [font, added] = m_BySize.try_emplace(std::clamp(NearestPixel(size * kLinePerEm), 8, 96));
    m_Stale |= added;
    return font->second;
}

void GuiFonts::Rebuild(ImFontAtlas& atlas) {
    Fonts& fonts = App().Slot<Fonts>();
    std::map<const FontFace*, std::vector<ImWchar>> ranges;
    const FontFace* latin = fonts.Face(TextScript::Latin).get();
    ranges[latin] = {' ', '~'};
    for (const char32_t character : m_Characters) {
        auto& range = ranges[fonts.FaceFor(character, TextScript::Chinese).get()];
        // ImGui reads ranges as pairs of first and last, ended by a zero, so a lone character is
        // entered twice. The atlas only points at these vectors, which must stay unchanged until
        // it is built.
        range.insert(range.end(), 2, static_cast<ImWchar>(character));
    }
    for (auto& [face, range] : ranges) range.push_back(0);

    const auto add = [&](const FontFace& face, int size, bool merge) {
        ImFontConfig config;
        // The bytes belong to the FontFace, so the atlas must not free them.
        config.FontDataOwnedByAtlas = false;
        config.OversampleH = 1;
        config.PixelSnapH = true;
        config.MergeMode = merge;
        return atlas.AddFontFromMemoryTTF(const_cast<char*>(face.Bytes().data()), static_cast<int>(face.Bytes().size()),
                                          static_cast<float>(size), &config, ranges[&face].data());
    };
    // Starts over from the default size; sizes still in use are asked for again.
    if (m_BySize.size() > kMaxSizes) m_BySize = GuiFonts().m_BySize;
    atlas.Clear();
    for (auto& [size, font] : m_BySize) {
        font = latin ? add(*latin, size, false) : atlas.AddFontDefault();
        for (const auto& [face, range] : ranges) {
            // Merged glyphs join the font added last, so the Latin one comes first.
            if (face != latin) add(*face, size, true);
        }
    }

    unsigned char* coverage = nullptr;
    PixelSize size;
    atlas.GetTexDataAsAlpha8(&coverage, &size.width, &size.height);
    // A new bitmap each time, since quads already drawn may still share the old one.
    auto picture = std::make_shared<Bitmap>(size, Bitmap::Format::Coverage);
    for (int y = 0; y < size.height; ++y)
        std::memcpy(picture->Bytes(y), coverage + std::ptrdiff_t{y} * size.width, size.width);
    m_Picture = std::move(picture);
    atlas.ClearInputData();
    atlas.ClearTexData();
    m_Stale = false;
}

}  // namespace lantern

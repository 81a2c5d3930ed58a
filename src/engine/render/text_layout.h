#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace lantern {

class FontFace;
class Fonts;

// Which face draws the Han characters and the punctuation that Chinese, Japanese and Korean share.
enum class TextScript { Latin, Chinese, Japanese, Korean };

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

constexpr auto EnumNames(TextAnchor) {
    return std::array{"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                      "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
}

// How a text is set. Lengths are in canvas units.
struct TextStyle {
    float fontSize = 24;
    float minFontSize = 0;  // above 0, the text shrinks as far as this to fit its box
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;                   // <color=#rrggbb>, <color=#rrggbbaa> or <color=red>, up to </color>
    TextScript script = TextScript::Latin;  // kana or hangul in the text itself take precedence

    bool operator==(const TextStyle&) const = default;
};

// A text broken into lines and placed in a box, the same on every screen. Points are measured from the top-left corner
// of the box with y up, so the text lies at negative y. What does not fit overflows. A character is a code point.
class TextLayout {
public:
    struct Glyph {
        std::shared_ptr<FontFace> face;
        std::uint32_t index = 0;
        Vec2 origin{};  // on the baseline
        int character = 0;
        std::optional<Color> color;
    };

    // In a box of no width nothing wraps. `App().Slot<Fonts>()` are the game's fonts.
    TextLayout(Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 box);

    // The widest line by the height of all lines.
    Vec2 Size() const { return m_Size; }
    float FontSize() const { return m_FontSize; }
    float LineHeight() const { return m_LineHeight; }
    int LineCount() const { return m_LineCount; }
    int CharacterCount() const { return static_cast<int>(m_Carets.size()) - 1; }

    // The top of a caret, `LineHeight` tall, that stands before a character, or at the end for `CharacterCount`.
    Vec2 CaretPosition(int character) const;
    int CaretNearest(Vec2 point) const;

    const std::vector<Glyph>& Glyphs() const { return m_Glyphs; }

private:
    std::vector<Glyph> m_Glyphs;
    std::vector<Vec2> m_Carets;
    Vec2 m_Size{};
    float m_FontSize = 0;
    float m_LineHeight = 0;
    int m_LineCount = 0;
};

// How many characters a rich text shows.
int CountVisibleCharacters(std::string_view richText);

}  // namespace lantern

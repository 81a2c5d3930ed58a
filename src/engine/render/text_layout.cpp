/*
 * Shapes a text once into a single strip measured in ems, then breaks that strip into lines and
 * places them in the box. Because ems do not depend on the font size, shrinking a text to fit
 * repeats just the line breaking. Glyphs, carets and colours are all tied to a character's index
 * in the text without its tags. The glyphs must stay in the order of the characters, since they
 * are handed out to the lines in one pass.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/fonts.h"
#include "engine/render/line_breaks.h"
#include "engine/render/rich_text.h"

namespace lantern {
namespace {

// In ems, and the same for all faces, so that a box holds as many lines in every language.
constexpr float kLineHeight = 1.3f;
// From the top of a line down to its baseline.
constexpr float kBaseline = 1.01f;
// In canvas units: a text must still fit a box that was sized from it.
constexpr float kSlack = 0.05f;

// Takes in line ends, tabs and other control characters, and the wide space of East Asian text. A
// no-break space counts as ink.
bool IsBlank(char32_t character) {
    return character <= U' ' || character == U'\u3000';
}

// A text as one endless line, measured in ems.
struct Strip {
    std::u32string_view text;
    std::vector<TextLayout::Glyph> glyphs;
    std::vector<float> edges;  // where each character starts, and the last one ends
    // An entry tells whether a line may or must end after that character.
    std::vector<LineBreak> breaks;
};

struct Line {
    // `end` is one past the last character and counts the blanks that `width` leaves out.
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;  // in ems, without the blanks at its end
};

Strip Shape(Fonts& fonts, const RichText& rich, TextScript script) {
    const std::u32string_view text = rich.characters;
    Strip strip{text, {}, std::vector<float>(text.size() + 1), FindLineBreaks(text, script)};
    float pen = 0;
    for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        // Control characters look for a face as if they were spaces, so a line end does not cut a
        // run in two for want of a glyph.
        const auto& face = fonts.FaceFor(std::max(text[begin], U' '), script);
        for (end = begin + 1; end < text.size() && fonts.FaceFor(std::max(text[end], U' '), script) == face;) ++end;
        // Characters that no face can draw get no glyph and no width, but they keep their carets.
        if (!face) continue;
        for (const FontFace::Shaped& shaped : face->Shape(text.substr(begin, end - begin))) {
            const std::size_t i = begin + shaped.character;
            if (!IsBlank(text[i])) {
                strip.glyphs.push_back(
                    {face, shaped.index, Vec2(pen, 0) + shaped.offset, static_cast<int>(i), rich.colors[i]});
            }
            // Of the control characters, only a tab moves the pen.
            if (text[i] >= U' ' || text[i] == U'\t') pen += shaped.advance;
            strip.edges[i + 1] = pen;
        }
    }
    // A character that the shaper joined to the one before it has no width of its own.
    for (std::size_t i = 1; i < strip.edges.size(); ++i) strip.edges[i] = std::max(strip.edges[i], strip.edges[i - 1]);
    return strip;
}

struct Paragraph {
    std::vector<Line> lines;
    float width = 0;
    bool splitsWord = false;
};

// Fills each line as far as it goes. With letters and blanks 1 em wide and a limit of 5, "aaa bbb"
// breaks at its second b: the first line takes four characters but is 3 ems wide, as its blank
// does not count.
Paragraph BreakLines(const Strip& strip, float maxWidth) {
    Paragraph paragraph;
    std::size_t begin = 0;
    std::size_t lastBreak = 0;
    const auto endLine = [&](std::size_t end) {
        std::size_t inkEnd = end;
        while (inkEnd > begin && IsBlank(strip.text[inkEnd - 1])) --inkEnd;
        paragraph.lines.push_back({begin, end, strip.edges[inkEnd] - strip.edges[begin]});
        paragraph.width = std::max(paragraph.width, paragraph.lines.back().width);
        begin = end;
    };
    for (std::size_t i = 0; i < strip.text.size(); ++i) {
        // Blanks may hang over the edge and never start a new line. `i > begin` leaves at least
        // one character on each line, so the loop ends however narrow the box is. It repeats
        // because what moves to the new line may still be too wide.
        while (i > begin && !IsBlank(strip.text[i]) && strip.edges[i + 1] - strip.edges[begin] > maxWidth) {
            paragraph.splitsWord |= lastBreak <= begin;
            endLine(lastBreak > begin ? lastBreak : i);
        }
        if (strip.breaks[i] == LineBreak::Allowed) lastBreak = i + 1;
        if (strip.breaks[i] == LineBreak::Forced) endLine(i + 1);
    }
    // Runs for an empty text too, so there is always a line. After a forced break at the very end
    // it adds an empty one.
    endLine(strip.text.size());
    return paragraph;
}

// The same number of lines, as even in length as they can be, so that the last is not a word alone.
Paragraph Balance(const Strip& strip, Paragraph paragraph) {
    if (paragraph.lines.size() < 2 || paragraph.splitsWord) return paragraph;
    constexpr float kPrecision = 0.25f;
    // Halves the gap between a width that fails and the best one that works. From 10 ems it tries
    // 5, and if that takes more lines, 7.5.
    for (float tooNarrow = 0; paragraph.width - tooNarrow > kPrecision;) {
        const float width = (tooNarrow + paragraph.width) / 2;
        Paragraph narrower = BreakLines(strip, width);
        if (narrower.lines.size() > paragraph.lines.size() || narrower.splitsWord || narrower.width > width) {
            tooNarrow = width;
        } else {
            paragraph = std::move(narrower);
        }
    }
    return paragraph;
}

}  // namespace

TextLayout::TextLayout(Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 box) {
    const RichText rich = style.richText ? RichText::Parse(text) : RichText::Plain(text);
    Strip strip = Shape(fonts, rich, DetectScript(rich.characters, style.script));

    const float maxWidth = box.x > 0 ? box.x + kSlack : std::numeric_limits<float>::infinity();
    Paragraph paragraph;
    // Goes down by 1 and ends exactly on the minimum: from 24 with a minimum of 20.5 it tries 24,
    // 23, 22, 21 and 20.5. A word that had to be split counts as not fitting.
    for (m_FontSize = std::max(style.fontSize, 1.0f);; m_FontSize = std::max(m_FontSize - 1, style.minFontSize)) {
        paragraph = BreakLines(strip, style.wrap ? maxWidth / m_FontSize : std::numeric_limits<float>::infinity());
        m_LineCount = static_cast<int>(paragraph.lines.size());
        m_LineHeight = kLineHeight * m_FontSize;
        m_Size = {paragraph.width * m_FontSize, m_LineHeight * (1 + style.lineSpacing * (m_LineCount - 1))};
        const bool fits = !paragraph.splitsWord && m_Size.x <= maxWidth && (box.y <= 0 || m_Size.y <= box.y + kSlack);
        if (fits || style.minFontSize <= 0 || m_FontSize <= style.minFontSize) break;
    }

    // Relies on the order of TextAnchor, three to a row: LowerCenter is 7, so column 1 and row 2.
    // Halved, these are the share of the free space before the text.
    const int column = static_cast<int>(style.alignment) % 3;
    const int row = static_cast<int>(style.alignment) / 3;
    if (style.wrap && column == 1) {
        paragraph = Balance(strip, std::move(paragraph));
        m_Size.x = paragraph.width * m_FontSize;
    }
    m_Glyphs = std::move(strip.glyphs);
    m_Carets.resize(strip.edges.size());
    auto glyph = m_Glyphs.begin();
    // A text 40 high in the middle of a box of 100 starts at -30. One that is too tall sticks out
    // equally above and below.
    float top = -(box.y - m_Size.y) * row / 2;
    for (const Line& line : paragraph.lines) {
        const float left = (box.x - line.width * m_FontSize) * column / 2 - strip.edges[line.begin] * m_FontSize;
        // The position at a line's end is also the start of the next line, which overwrites it. So
        // a caret at a wrap stands on the lower line.
        for (std::size_t i = line.begin; i <= line.end; ++i) m_Carets[i] = {left + strip.edges[i] * m_FontSize, top};
        for (; glyph != m_Glyphs.end() && glyph->character < static_cast<int>(line.end); ++glyph) {
            glyph->origin = Vec2(left, top - kBaseline * m_FontSize) + glyph->origin * m_FontSize;
        }
        top -= m_LineHeight * style.lineSpacing;
    }
}

Vec2 TextLayout::CaretPosition(int character) const {
    return m_Carets[std::clamp(character, 0, CharacterCount())];
}

int TextLayout::CaretNearest(Vec2 point) const {
    const auto distance = [&](Vec2 caret) {
        // Pairs compare their first part first, so the nearest line wins and then the nearest
        // caret on it.
        return std::pair(std::abs(caret.y - m_LineHeight / 2 - point.y), std::abs(caret.x - point.x));
    };
    return static_cast<int>(std::ranges::min_element(m_Carets, {}, distance) - m_Carets.begin());
}

// Blanks and line ends count as well.
int CountVisibleCharacters(std::string_view richText) {
    return static_cast<int>(RichText::Parse(richText).characters.size());
}

}  // namespace lantern

/*
 * Checks line breaking, box fitting, alignment and colour tags on laid-out text, without drawing
 * it. Positions are given in characters and not bytes, and caret positions serve as the evidence
 * of where lines begin. Expected breaks depend on glyph widths, so the tests rely on the fixture's
 * full fonts.
 */
#include "engine/render/text_layout.h"

#include "../render_test.h"
#include "engine/base/utf8.h"

namespace lantern {
namespace {

class TextLayoutTest : public RenderTest {
protected:
    // The text with a bar wherever a box of so many ems makes it start a new line.
    static std::string Wrapped(std::string_view text, float ems) {
        const auto layout = Layout(text, {.fontSize = 20}, {20 * ems, 0});
        // Decoded first because the layout counts characters, while an index into UTF-8 would
        // count bytes.
        std::u32string marked = DecodeUtf8(text);
        // Goes backwards so that an inserted bar does not shift the positions still to be visited.
        for (int i = layout->CharacterCount() - 1; i > 0; --i) {
            if (layout->CaretPosition(i).y != layout->CaretPosition(i - 1).y) marked.insert(i, 1, U'|');
        }
        return EncodeUtf8(marked);
    }
};

TEST_F(TextLayoutTest, BreaksLinesAsEachLanguageExpects) {
    EXPECT_EQ(Wrapped("The ninth lantern burns", 6), "The ninth |lantern |burns");
    EXPECT_EQ(Wrapped("Дверь заперта изнутри", 9), "Дверь заперта |изнутри");
    // A single word wider than the box is broken inside, for want of a better place.
    EXPECT_EQ(Wrapped("Donaudampfschiff", 6.2f), "Donaudamp|fschiff");
    EXPECT_EQ(Wrapped("Il murmure « viens »", 7), "Il murmure |« viens »");
    EXPECT_EQ(Wrapped("Elle est là !", 4.8f), "Elle est |là !");
    // Four characters fit, but a line may not begin with the full stop, so the character before it
    // moves down too.
    EXPECT_EQ(Wrapped("门锁着呢。找钥匙", 4), "门锁着|呢。找钥|匙");
    // An opening bracket may not end a line, so it moves down although there is room for it.
    EXPECT_EQ(Wrapped("これは「鍵」だ", 4), "これは|「鍵」だ");
    EXPECT_EQ(Wrapped("문이 잠겨있다 열쇠", 5), "문이 |잠겨있다 |열쇠");
    EXPECT_EQ(Wrapped("a\n\nb", 9), "a\n|\n|b");
}

TEST_F(TextLayoutTest, FitsABoxOfItsOwnSizeAndAlignsInALargerOne) {
    const Vec2 size = Layout("Quiet water", {}, {})->Size();
    // Feeding a text's own size back must not wrap it, so measuring and wrapping have to agree
    // exactly.
    EXPECT_EQ(Layout("Quiet water", {}, size)->LineCount(), 1);
    EXPECT_EQ(Layout("Quiet water", {}, size - 1.0f)->LineCount(), 2);
    EXPECT_EQ(Layout("Quiet water", {.wrap = false}, size - 1.0f)->LineCount(), 1);

    const auto layout = Layout("Quiet water", {.alignment = TextAnchor::LowerCenter}, size + Vec2(100, 40));
    // Half of the 100 spare units lie to the left, and all 40 spare units above, with y negative
    // below the box's top.
    EXPECT_NEAR(layout->CaretPosition(0).x, 50, 0.01);
    EXPECT_NEAR(layout->CaretPosition(0).y, -40, 0.01);
    EXPECT_EQ(layout->CaretNearest(layout->CaretPosition(4) + Vec2(2, -5)), 4);
}

TEST_F(TextLayoutTest, ShrinksToFitButNotBelowItsLimit) {
    const TextStyle style{.fontSize = 40, .minFontSize = 12};
    const auto fitted = Layout("Einstellungen", style, {150, 200});
    EXPECT_EQ(fitted->LineCount(), 1);
    // Close to the width of 150, so the text shrinks no further than it must.
    EXPECT_GT(fitted->Size().x, 140);
    EXPECT_EQ(Layout("Einstellungen", style, {20, 10})->FontSize(), 12);
}

TEST_F(TextLayoutTest, ColourTagsNestAndOtherBracketsAreText) {
    const auto layout = Layout("a<color=red>b<color=#0000ff>c</color>d</color>e", {}, {});
    std::vector<std::optional<Color>> colors;
    for (const auto& glyph : layout->Glyphs()) colors.push_back(glyph.color);
    const Color red{1, 0, 0, 1};
    EXPECT_EQ(colors, (std::vector<std::optional<Color>>{{}, red, Color{0, 0, 1, 1}, red, {}}));
    // "#zz" is no colour, so the tag stays as text: 1 + 11 + 3 = 15 characters.
    EXPECT_EQ(CountVisibleCharacters("灯<color=#zz>1<2"), 15);
    EXPECT_EQ(Layout("<color=red>a", {.richText = false}, {})->CharacterCount(), 12);
}

}  // namespace
}  // namespace lantern

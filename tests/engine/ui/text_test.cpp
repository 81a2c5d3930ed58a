/*
 * Checks what a text shows as languages change, as it is typed out by a tween and as it is edited
 * through an input field. InputFieldTest builds on TextTest and lets its field display through
 * m_Text, so the field's GetText gives the entered words and that of m_Text what is on view. Its
 * constructor taps the field, so the events a test sends reach it without another tap.
 */
#include "engine/ui/text.h"

#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/graphic_tweens.h"
#include "engine/ui/input_field.h"
#include "ui_test.h"

namespace lantern {
namespace {

class TextTest : public UiTest {
protected:
    Text& m_Text = Node::Create("Text").AddComponent<Text>();
};

TEST_F(TextTest, AnIdFollowsTheLanguageUntilWordsAreSet) {
    const auto speak = [](const char* language) {
        SetTextLanguage([language](const std::string& id) { return language + id; }, TextScript::Latin);
    };
    m_Text.SetTextId("7");
    speak("en");
    EXPECT_EQ(m_Text.GetText(), "en7");
    speak("de");
    EXPECT_EQ(m_Text.GetText(), "de7");
    // Words set directly replace the id, so the next language leaves them alone.
    m_Text.SetText("mine");
    speak("fr");
    EXPECT_EQ(m_Text.GetText(), "mine");
}

TEST_F(TextTest, TypingCountsCharactersAndNotBytesOrTags) {
    const std::string line = "灯<color=red>笼灯</color>笼";
    TweenText(m_Text, line, 1);
    // Four characters in one second make 2.4 after 0.6 s, of which 2 are whole. The tags do not
    // count, and a character counts once although it takes three bytes.
    RunSeconds(0.6f);
    EXPECT_EQ(m_Text.VisibleCharacters(), 2);
    CompleteTweens(m_Text);
    EXPECT_EQ(m_Text.GetText(), line);
    // No value means no limit: the whole text is shown.
    EXPECT_EQ(m_Text.VisibleCharacters(), std::nullopt);

    TweenText(m_Text, line, 1);
    RunFrames();
    EXPECT_EQ(m_Text.VisibleCharacters(), std::nullopt) << "what is shown already stays";
}

TEST_F(TextTest, ScramblingStandsInForWhatIsNotTypedYet) {
    TweenText(m_Text, "<color=red>ab</color>cd", 1, Scramble::All);
    RunSeconds(0.6f);
    // Two of the four characters are typed, and letters from A to Z fill the places of the others.
    // The expression must match the whole text, so the tags have to be intact.
    EXPECT_THAT(m_Text.GetText(), testing::MatchesRegex("<color=red>ab</color>[A-Z]{2}"));
    RunSeconds(0.5f);
    EXPECT_EQ(m_Text.GetText(), "<color=red>ab</color>cd");
}

class InputFieldTest : public TextTest {
protected:
    InputFieldTest() {
        m_Field.OnEndEdit().AddListener(m_Field, [this] { m_Heard.push_back(m_Field.GetText()); });
        Tap({0, 0});
        m_Field.SetTextComponent(m_Text);
    }

    InputField& m_Field = Box("Field", nullptr, {0, 0}, {200, 40}).AddComponent<InputField>();
    std::vector<std::string> m_Heard;
};

TEST_F(InputFieldTest, EditsByCharacterWithinItsLimitAndLeavesKeysToTheInputMethod) {
    m_Field.SetCharacterLimit(4);
    // The line break is dropped, which leaves 张三, and Left puts the caret between the two.
    Send(TextTyped{"张\n三"});
    Send(KeyPressed{Key::Left});
    Send(TextComposed{"xi"});
    // While letters are being composed the key belongs to the input method, so 张 is not deleted.
    // The letters are shown at the caret but are not yet part of the field's text.
    Send(KeyPressed{Key::Backspace});
    EXPECT_EQ(m_Text.GetText(), "张xi三");
    EXPECT_EQ(m_Field.GetText(), "张三");

    // Only two of the three fit within the limit of 4, and Backspace takes one of them away.
    // Return then ends the edit, so what is typed later is ignored.
    Send(TextTyped{"小小小"});
    Send(KeyPressed{Key::Backspace});
    Send(KeyPressed{Key::Return});
    Send(TextTyped{"late"});
    EXPECT_THAT(m_Heard, testing::ElementsAre("张小三"));
    EXPECT_EQ(m_Text.GetText(), "张小三");
}

TEST_F(InputFieldTest, EditingEndsBeforeAButtonElsewhereIsClicked) {
    Box("Send", nullptr, {0, 100}, {80, 40}).AddComponent<Button>().OnClick().AddListener(m_Field, [this] {
        m_Heard.emplace_back("click");
    });
    Send(TextTyped{"name"});
    EXPECT_TRUE(Input::TypingArea());
    Tap({0, 100});
    // The edit ends first, so a button's listener can rely on the finished text.
    EXPECT_THAT(m_Heard, testing::ElementsAre("name", "click"));
    EXPECT_FALSE(Input::TypingArea());
}

}  // namespace
}  // namespace lantern

/*
 * Drives the immediate-mode GUI through a component whose OnGUI runs whatever drawing code a test
 * hands to Show. Tests then send taps, keys and wheel turns and look at the variables that the
 * drawing code captured, since the GUI reports results through return values.
 */
#include "engine/gui/gui.h"

#include "../ui/ui_test.h"
#include "engine/render/quad.h"
#include "engine/ui/button.h"

namespace lantern {
namespace {

class Panel : public Component {
public:
    // Calls draw without checking it, so Show must set it before frames run.
    void OnGUI() override { draw(); }

    Action draw;
};

class GuiTest : public UiTest {
protected:
    void Show(Action draw) {
        m_Panel->draw = std::move(draw);
        RunFrames(3);
    }

    void TapPixel(Vec2 pixel) {
        Tap(Screen::ToWorld(pixel));
        RunFrames(2);
    }

    Ref<Panel> m_Panel = Node::Create("Panel").AddComponent<Panel>();
};

TEST_F(GuiTest, AScaledButtonTakesItsTapFromTheGameBeneath) {
    int gameTaps = 0;
    int guiTaps = 0;
    Box("Game", nullptr, {0, 0}, Screen::Size()).AddComponent<Button>().OnClick().AddListener(*m_Panel, [&] {
        ++gameTaps;
    });
    Show([&] {
        Gui::SetMatrix(Transform::From({0, 0}, 0, {2, 0.5f}));
        // The view's origin moves the button to (100,160)-(200,210), and the matrix then scales it
        // to (200,80)-(400,105). Pixel (390,95) hits it only if both steps are applied; (700,95)
        // lies beyond the view's scaled right edge at 600 and goes to the game.
        Gui::ScrollView({{0, 100}, {300, 400}}, {}, {200, 200}, [&] {
            guiTaps += Gui::Button({{100, 60}, {200, 110}}, "Go");
        });
    });
    TapPixel({390, 95});
    EXPECT_EQ(std::pair(guiTaps, gameTaps), std::pair(1, 0));
    TapPixel({700, 95});
    EXPECT_EQ(std::pair(guiTaps, gameTaps), std::pair(1, 1));

    Show([] {});
    EXPECT_TRUE(Gui::Drawn().empty());
    TapPixel({390, 95});
    EXPECT_EQ(gameTaps, 2);
}

TEST_F(GuiTest, ATextFieldTakesTyping) {
    std::string text;
    Show([&] { text = Gui::TextField({{0, 0}, {200, 40}}, text); });
    TapPixel({100, 20});
    EXPECT_TRUE(Gui::WantsText());
    Send(TextTyped{"a灯b"});
    Send(KeyPressed{Key::Backspace});
    EXPECT_EQ(text, "a灯");
}

TEST_F(GuiTest, AWindowScrollsAndOutlivesContentThatThrows) {
    Vec2 scroll{0};
    bool fail = false;
    Show([&] {
        GuiLayout::Window(1, {{0, 0}, {400, 160}}, "Log", [&] {
            scroll = GuiLayout::ScrollView(scroll, [&] {
                for (int line = 0; line < 40; ++line) GuiLayout::Label("line");
                // The exchange clears the flag before throwing, so one pass fails and the
                // following ones draw normally. The throw also skips the assignment to scroll in
                // that pass.
                if (std::exchange(fail, false)) throw std::runtime_error("torn page");
            });
        });
    });
    Move(Screen::ToWorld({100, 80}));
    Send(WheelTurned{{0, -1}});
    fail = true;
    RunFrames(3);
    EXPECT_TRUE(TakeError("torn page"));
    EXPECT_GT(scroll.y, 7);

    // A position set by the caller must survive further frames unchanged.
    scroll.y = 7;
    RunFrames(2);
    EXPECT_EQ(scroll.y, 7);
}

}  // namespace
}  // namespace lantern

/*
 * Takes the game through its tutorial with mouse input that xdotool sends to a virtual display.
 * Scripts played on the game only let time pass and check its state, while Sight tells where a
 * named thing can be clicked. The window is resized between the clicks, so points are turned into
 * pixels anew for each move.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/base/screen.h"
#include "engine/base/time.h"
#include "engine/host/window.h"
#include "support/virtual_display.h"
#include "support/walkthrough.h"

namespace lantern {
namespace {

// The real game in a real window and in real time. The player only watches: all input comes from the X server.
class RealWindowTest : public testing::Test {
protected:
    RealWindowTest() {
        setenv("SDL_RENDER_DRIVER", "software", true);
        m_Window.emplace("Lantern", Vec2i(1136, 640));
        m_Game.emplace(PlayerOptions{.aroundFrame = [this](const Action&) { m_Window->Step(App()); }});
        Drive("search --name Lantern windowmove %1 0 0 windowfocus %1");
    }

    void Await(const std::string& what, const std::function<bool()>& condition) {
        for (int looks = 0; !condition(); ++looks) {
            // 400 looks with a wait of 0.05 between them make 20 seconds, besides whatever time
            // the condition itself takes.
            if (looks == 400) throw ReplayError("waited in vain for " + what);
            m_Game->Play("wait 0.05");
        }
    }

    void Drive(const std::string& commands) {
        if (!VirtualDisplay::Drive(commands)) throw ReplayError("xdotool failed: " + commands);
        m_Game->Play("wait 0.1");
    }

    void MoveTo(Vec2 point, const char* then) {
        const Vec2i pixel = Screen::ToPixel(point);
        Drive(fmt::format("mousemove {} {} {}", pixel.x, pixel.y, then));
    }

    void Click(const std::string& name) {
        std::optional<Sight::Hole> hole;
        std::optional<Vec2> point;
        Await(name, [&] {
            const Sight sight;
            // The hole must be the same in two looks running, so that no click is aimed while it
            // still moves. If none is open, the first look is enough, as the stored value starts
            // out empty.
            const bool holeRests = std::exchange(hole, sight.OpenHole()) == sight.OpenHole();
            point = sight.AimAt(name, Gesture::Tap).point;
            return holeRests && point;
        });
        MoveTo(*point, "click 1");
    }

    void Talk() {
        Await("a dialogue", [] { return Sight::IsActive("Window_Chat"); });
        Await("its end", [&] {
            MoveTo({0, -250}, "click 1");
            return !Sight::IsActive("Window_Chat");
        });
    }

    void Resize(Vec2i size) {
        Drive(fmt::format("search --name Lantern windowsize %1 {} {}", size.x, size.y));
        Await("the new size", [&] { return Screen::PixelSize() == size; });
    }

    // Declared first, so that the display is there before the window opens and goes only after it
    // has closed.
    VirtualDisplay m_Display;
    std::optional<Window> m_Window;
    std::optional<Playthrough> m_Game;
};

TEST_F(RealWindowTest, TheMouseGetsThroughTheTutorialAtSeveralSizesAndClosingLosesNothing) {
    Time::SetScale(3);  // to shorten the drive
    Talk();
    m_Game->Play("expect key CarMove");
    Talk();

    Click("BtnHint");
    Click("BtnBuyHint");
    Talk();
    Resize({800, 600});
    m_Game->Play("wait 1");
    MoveTo({0, -80}, "mousedown 1");
    // The drag passes through -40, 0, 40 and 80 with the button held, and is released at 120.
    for (float y = -40; y < 120; y += 40) MoveTo({0, y}, "");
    MoveTo({0, 120}, "mouseup 1");
    m_Game->Play("wait 1");
    MoveTo({390, 210}, "click 1");
    Talk();

    Click("BtnInCar");
    Resize({1400, 600});
    Click("CarKey");
    Talk();
    Click("BtnBack");
    m_Game->Play("expect key guide07");
    // Two different colours show that a picture has reached the display, not just one plain fill.
    EXPECT_NE(m_Display.ColorAt({700, 100}), m_Display.ColorAt({700, 500}));

    VirtualDisplay::PressCloseButton();
    EXPECT_THAT([&] { m_Game->Play("wait 5"); }, testing::ThrowsMessage<ReplayError>(testing::HasSubstr("game quit")));
    // The first game has to end before a second one opens the same saves, whose items and keys
    // show what the closing kept.
    m_Game->GetPlayer().Quit();
    Playthrough(m_Game->Saves()).Play("expect item M1CarKey\ntap BtnInCar\ntap BtnPhone");
}

}  // namespace
}  // namespace lantern

/*
 * Runs the fixture game in a real window on a virtual display, once per SDL render driver. Input
 * goes in as mouse and keyboard commands to the display, and results are read back from the scene
 * and from the colours on the display. The window advances only when a test steps it, so waiting
 * means stepping until a condition holds.
 */
#include "engine/host/window.h"

#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include "app/launch.h"
#include "engine/base/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "support/folders.h"
#include "support/virtual_display.h"

namespace lantern {
namespace {

constexpr std::uint32_t kLanternHeart = 0xf5a04a;

// Plays the yard in a real window, drawn by the SDL driver that is the parameter.
class WindowTest : public testing::TestWithParam<const char*> {
protected:
    WindowTest() {
        // The driver has to be in the environment before the window is made. That is why m_Window
        // is an optional, filled in here and not in the member initialisers.
        setenv("SDL_RENDER_DRIVER", GetParam(), true);
        m_Window.emplace("Yard", Vec2i(1136, 640));
        m_App = Launch({.dataDir = m_DataDir.Path(), .contentDir = FixtureDir("engine")});
    }

    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 900 && !condition(); ++frame) m_Window->Step(*m_App);
        // Asked once more, so a condition met by the last step still counts.
        return condition();
    }

    static void Click(const char* name) {
        const Vec2i pixel = Screen::ToPixel(Ref(Scene::Instance().Find(name))->WorldPosition());
        Drive("mousemove " + std::to_string(pixel.x) + " " + std::to_string(pixel.y) + " click 1");
    }

    static void Drive(const std::string& commands) { EXPECT_TRUE(VirtualDisplay::Drive(commands)) << commands; }

    bool Shows(Vec2 world, std::uint32_t color) const {
        // Packed pictures are lossy.
        const std::uint32_t shown = m_Display.ColorAt(Screen::ToPixel(world));
        return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
            // Compares one 8-bit channel at a time: 0xf5 is 245, so 238 to 252 pass.
            return std::abs(static_cast<int>(shown >> shift & 0xff) - static_cast<int>(color >> shift & 0xff)) < 8;
        });
    }

    // Declared first so that it outlives the window and the app, which are destroyed before it.
    VirtualDisplay m_Display;
    TempDir m_DataDir;
    std::optional<Window> m_Window;
    std::unique_ptr<Application> m_App;
};

TEST_P(WindowTest, ResizesAnswersTheMouseAndKeyboardAndRestsWhenStill) {
    // The window goes to 0,0 because Click and Shows use window pixels as display pixels. In the
    // command, %1 is the window that the search found.
    Drive("search --name Yard windowmove %1 0 0 windowsize %1 1500 720 windowfocus %1");
    ASSERT_TRUE(RunUntil([] { return Screen::PixelSize() == Vec2i(1500, 720); }));

    Click("BtnContinue");
    ASSERT_TRUE(RunUntil([&] { return Shows({200, -100}, kLanternHeart); }));
    Click("Lantern");
    ASSERT_TRUE(RunUntil([&] { return Scene::Instance().Find("Hung") && Shows({200, 180}, kLanternHeart); }));
    EXPECT_FALSE(Shows({200, -100}, kLanternHeart));

    const auto framesDrawnIn = [&](int frames) {
        const int before = m_Window->FramesDrawn();
        while (frames-- > 0) m_Window->Step(*m_App);
        return m_Window->FramesDrawn() - before;
    };
    // Lets the last changes settle before counting; after that, 30 steps must draw nothing.
    framesDrawnIn(10);
    EXPECT_EQ(framesDrawnIn(30), 0);

    Click("Field");
    framesDrawnIn(10);
    // BackSpace removes the x: "nix" becomes "ni", and "ne" completes "nine".
    Drive("key n i x BackSpace n e");
    EXPECT_TRUE(RunUntil([] { return Scene::Instance().Find("Typed")->GetComponent<Text>()->GetText() == "nine"; }));
}

INSTANTIATE_TEST_SUITE_P(Drivers, WindowTest, testing::Values("software", "opengl"),
                         [](const auto& driver) { return driver.param; });

}  // namespace
}  // namespace lantern

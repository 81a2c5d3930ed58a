/*
 * Drives the developer panel the way a user does, with pushed key, pointer and text events
 * followed by frames, and checks the menu tree, the log viewer and the time scale keys. Registers
 * add items under their root folder, the renderer shows one container at a time, and a click is
 * aimed by row and column. Item positions therefore matter: a new entry ahead of others shifts the
 * rows that the tests click.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "core/build_setting.h"
#include "devtools/panel/develope_manager.h"
#include "devtools/panel/log_viewer.h"
#include "devtools/panel/overlay.h"
#include "devtools/panel/registers.h"
#include "engine/base/screen.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "platform/desktop/desktop_device.h"
#include "support/app_test.h"
#include "support/folders.h"

namespace lantern {
namespace {

using namespace Kestrin::Develope;
using testing::ElementsAre;

class Cheats : public DevelopeButtonRegister {
public:
    void Init() override {}
    std::string foldRoot() const override { return "Cheats"; }
};

class SceneRegister : public Cheats, public Component {};

std::vector<std::string> Names(const IDevGUIContainer& panel) {
    std::vector<std::string> names;
    for (const DevItem& item : panel.GetContents()) names.push_back(item->NameID());
    return names;
}

class PanelTest : public AppTest {
protected:
    PanelTest() { Launch(true); }

    void Launch(bool isDeveloperBuild) {
        // The content folder decides the kind of build, so it has to be set before Restart; a test
        // may call Launch again to switch builds.
        m_Setup.contentDir = isDeveloperBuild ? DeveloperContentDir() : GameContentDir();
        Restart();
        InstallDesktopDevice();
        DevelopeManager::InitAuto();
        RunFrames();
    }

    void Send(InputEvent event) {
        Input::Push(std::move(event));
        // Frames run after each event so that the panel has handled it before the next one is
        // pushed.
        RunFrames(3);
    }

    void Press(Key key) {
        Send(KeyPressed{key});
        Send(KeyReleased{key});
    }

    void Click(int row, int column = 0) {
        // Cells are 210 by 60 units in panel space, with the first aimed at (100, 125), and are
        // then scaled to the window's pixels. Row 5 of column 0, for instance, is at (100, 425).
        const Vec2 pixel = Vec2(column * 210 + 100, 125 + row * 60) / kPanelSpace * Vec2(Screen::PixelSize());
        Send(PointerMoved{pixel});
        Send(PointerPressed{pixel});
        Send(PointerReleased{pixel});
    }

    void DrawCircles(int count) {
        Send(PointerPressed{{600, 400}});
        for (int step = 1; step <= count * 16; ++step) {
            // Sixteen steps make one turn of radius 100 about (500, 400), starting from the
            // pressed point (600, 400); five circles are 80 moves.
            const float angle = static_cast<float>(step) * 6.2832f / 16;
            Send(PointerMoved{Vec2(500, 400) + 100.0f * Vec2(std::cos(angle), std::sin(angle))});
        }
        Send(PointerReleased{{600, 400}});
    }

    static LogViewer& Viewer() { return *Ref(Scene::Instance().FindComponent<LogViewer>()); }

    Cheats m_Cheats;
};

TEST_F(PanelTest, ButtonsWalkTheTreeAndTheOverlayReopensWhereItWas) {
    int clicked = 0;
    for (int number = 1; number <= 15; ++number) {
        m_Cheats.AddDelegateButton(std::to_string(number), [&, number] { clicked = number; });
    }
    EXPECT_THAT(Names(DevGUIRenderer::root()),
                ElementsAre("关闭", "总游戏时长", "本次游戏时长", "日志 Log", "测试场景 Test scene", "Cheats"));
    Press(Key::Escape);
    Click(5);
    // With the back entry in row 0, fifteen rows to a column put button 15 at the top of the
    // second.
    Click(0, 1);
    EXPECT_EQ(clicked, 15);

    Press(Key::Escape);
    Click(1);
    Press(Key::Escape);
    Click(2);
    EXPECT_EQ(clicked, 2);
    Click(0);
    EXPECT_TRUE(DevGUIRenderer::IsOpen());
    Click(0);
    EXPECT_FALSE(DevGUIRenderer::IsOpen());
}

TEST_F(PanelTest, ItemsFollowTheirSourcesAndAFailingOneOnlyLogs) {
    std::string typed = "nothing";
    m_Cheats.AddInput("Deep//Name", [&](const std::string& text) { typed = text; });
    m_Cheats.AddDelegateButton([&] { return "Deep/" + typed; }, [] { throw std::runtime_error("bang"); });
    m_Cheats.AddDelegateButtonWithLabel("Deep/Gold", nullptr, nullptr);
    Press(Key::Escape);
    Click(5);
    Click(1);
    Click(1);
    Send(TextTyped{"m"});
    // M is also a time scale key, but while the input has the focus it must not act as one, so the
    // scale stays 1.
    Press(Key::M);
    EXPECT_THAT(Names(*DevGUIRenderer::CurrentContainer()), ElementsAre("返回", "Name", "m", "Goldlabel"));
    EXPECT_EQ(Time::Scale(), 1);

    std::string heard;
    DevelopeManager::OnLogCallback() = [&](const std::string& line) { heard += line; };
    Log::w("only a warning");
    Click(2);
    EXPECT_TRUE(TakeError("bang"));
    EXPECT_EQ(heard, "<color=red>bang</color>");
}

TEST_F(PanelTest, APathThroughSomethingElseStaysWhereItIs) {
    const auto item = std::make_shared<DevLabel>("Stray", nullptr);
    DevViewMaker::AddContent("关闭", item);
    EXPECT_TRUE(TakeError("<color=red>关闭</color> 没有下级界面"));
    DevViewMaker::AddContent("总游戏时长", item);
    EXPECT_TRUE(TakeError("type==DevLabel , 不是 IDevGUIContainer 类型"));
    EXPECT_EQ(std::ranges::count(Names(DevGUIRenderer::root()), "Stray"), 1);
}

TEST_F(PanelTest, ConcreteRegistersRunInTheOrderOfTheirIndex) {
    const DevModule<Cheats, std::string, SceneRegister, DevelopeButtonRegister, DevBase_Main> module;
    std::vector<int> order;
    DevUtility::CreateInherit<DevelopeButtonRegister>([&](auto& made) { order.push_back(made.index()); }, module);
    EXPECT_THAT(order, ElementsAre(-999, 0));
    EXPECT_TRUE(Logged("SceneRegister"));
    // Three types count as heirs: the base itself and std::string are left out. SceneRegister is
    // one of them but is not made, being a component, so only two indexes were noted.
    EXPECT_EQ(DevUtility::GetInherit<DevelopeButtonRegister>(module).size(), 3u);
}

TEST_F(PanelTest, TheLogOpensFromItsButtonOrFiveCircles) {
    DrawCircles(4);
    EXPECT_FALSE(Viewer().IsShown());
    DrawCircles(5);
    EXPECT_TRUE(Viewer().IsShown());

    Launch(true);
    Press(Key::Escape);
    Click(3);
    EXPECT_TRUE(Viewer().IsShown());
    EXPECT_FALSE(DevGUIRenderer::IsOpen());
}

TEST_F(PanelTest, TheShippedBuildHasOnlyTheTimeScaleKeys) {
    Launch(false);
    Press(Key::Escape);
    EXPECT_FALSE(DevGUIRenderer::IsOpen());
    EXPECT_FALSE(Scene::Instance().FindComponent<LogViewer>());

    // Each row goes on from the scale the last one left. Six presses double 1 up to 64, two more
    // stop at 100 instead of 256, and five halvings of 0.1 stop at 0.01.
    const std::tuple<Key, int, float> presses[]{
        {Key::Period, 6, 64}, {Key::Period, 2, 100}, {Key::M, 1, 0.1f}, {Key::Comma, 5, 0.01f}, {Key::Slash, 1, 1}};
    for (const auto& [key, count, scale] : presses) {
        for (int press = 0; press < count; ++press) Press(key);
        EXPECT_EQ(Time::Scale(), scale);
    }
}

}  // namespace
}  // namespace lantern

/*
 * Runs replay scripts against the fixture game and checks both outcomes: a script that holds, and
 * the message of one that fails. A Player is built from the fixture's options, so a test changes
 * those first; Failure then turns a script's error into text to compare. Some tests alter the
 * scene or the save files between scripts, on the same running player.
 */
#include <gmock/gmock.h>

#include "engine/base/screen.h"
#include "engine/host/presenter.h"
#include "engine/input/input.h"
#include "engine/io/files.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "replay/player.h"
#include "replay/script.h"
#include "support/folders.h"
#include "support/temp_dir.h"

namespace lantern {
namespace {

using testing::HasSubstr;

class ReplayTest : public testing::Test {
protected:
    ReplayTest() {
        m_Options.setup.dataDir = m_DataDir.Path();
        m_Options.setup.contentDir = FixtureDir("engine");
        m_Options.patienceSeconds = 2;
    }

    // Why the script fails; empty when it holds.
    static std::string Failure(Player& player, const char* script) {
        try {
            Script(script).Run(player);
            return {};
        } catch (const ReplayError& error) {
            // Other exception types pass through and fail the test by themselves.
            return error.what();
        }
    }

    // Dereferences the result at once, so the path must name a node in the scene.
    static Node& Find(const char* path) { return *Ref(Scene::Instance().Find(path)); }

    TempDir m_DataDir;
    PlayerOptions m_Options;
    const Script m_Walk = Script::FromFile(TestFile("engine/yard.walk"));
};

TEST_F(ReplayTest, TheWalkHoldsAndItsScreenShowsThePictureAndWrappedText) {
    Player player(m_Options);
    m_Walk.Run(player);
    player.Shot(m_DataDir / "yard.png");
    EXPECT_THAT(ReadWholeFile(m_DataDir / "yard.png").value_or(""), testing::StartsWith("\x89PNG"));

    const Bitmap screen = CaptureScreen();
    const auto at = [&](Vec2 world) {
        const Vec2i pixel = Screen::ToPixel(world);
        // Drops the alpha byte, leaving 0xRRGGBB.
        return screen.Row(pixel.y)[pixel.x] & 0xffffff;
    };
    EXPECT_NEAR(at({200, 180}) >> 16, 0xf5, 8) << "the lantern's heart, where its tween ends";
    for (const Node* verse : Find("Verses").Children()) {
        // Ink in the lower half of each verse is its second line.
        const Rect bounds = verse->WorldBounds();
        // Taller than two font sizes, so the verse has wrapped onto a second line.
        EXPECT_GT(bounds.Size().y, 2 * verse->GetComponent<Text>()->FontSize()) << verse->Name();
        int ink = 0;
        // World y runs upwards, so from min.y to the centre is the lower half. A pixel counts as
        // ink when its blue channel exceeds 0xa0.
        for (float y = bounds.min.y; y < bounds.Center().y; ++y) {
            for (float x = bounds.min.x; x < bounds.max.x; ++x) ink += (at({x, y}) & 0xff) > 0xa0;
        }
        EXPECT_GT(ink, 100) << verse->Name();
    }
}

TEST_F(ReplayTest, TheWalkHoldsOnAnotherScreenWithARestartAtEachStep) {
    int launches = 0;
    m_Options.setup.screenSize = {2340, 1080};
    m_Options.restartEachStep = true;
    m_Options.prepare = [&] { ++launches; };
    Player player(m_Options);
    m_Walk.Run(player);
    // The prepare hook counts launches, so this number changes if the walk gains or loses steps.
    EXPECT_EQ(launches, 4);
}

TEST_F(ReplayTest, AFailureNamesItsLineAndTheReason) {
    Player player(m_Options);
    for (const auto& [script, reason] : std::initializer_list<std::pair<const char*, const char*>>{
             {"# fine\n\nleap", "script:3: leap: there is no such command"},
             {"tap BtnContinue\ndrag Lantern 10 far", "script:2: drag Lantern 10 far: \"far\" is not"},
             {"wait -1", "negative"},
             {"tap Lantern twice", "too many"},
             {"key Hyper", "no key"},
             {"tap Lantern", "Boot/Window_Start is in the way"},
             {"tap Lanter", "nothing has that name"},
             {"tap First", "Boot/Window_Chat is not active"},
             {"tap Row7", "takes no taps"},
             {"talk", "nobody speaks"},
             {"expect shown Hung", "not shown"},
             {"expect text Chosen row 1", "it says \"no row\""},
         }) {
        EXPECT_THAT(Failure(player, script), HasSubstr(reason));
    }
}

TEST_F(ReplayTest, KeysAndItemsComeFromTheSaveFiles) {
    Player player(m_Options);
    EXPECT_EQ(Failure(player, "expect no key Door\nexpect no item Rope"), "");
    // The files are written while the player runs, so expectations must read them afresh. The keys
    // file starts with a UTF-8 byte order mark and pairs two arrays by position: Well has "0" and
    // is not held, Door has "1" and is.
    ASSERT_FALSE(WriteFileAtomically(m_DataDir / "Misssion",
                                     "\xEF\xBB\xBF"
                                     R"({"keys":["Well","Door"],"values":["0","1"]})"));
    ASSERT_FALSE(WriteFileAtomically(m_DataDir / "BagData", R"({"target":["Rope"]})"));
    EXPECT_EQ(Failure(player, "expect key Door\nexpect no key Well\nexpect item Rope\nexpect no item Door"), "");
    EXPECT_THAT(Failure(player, "expect key Well"), HasSubstr("not saved"));
    EXPECT_THAT(Failure(player, "expect no item Rope"), HasSubstr("in the bag"));
}

TEST_F(ReplayTest, AnErrorLineFailsUnlessItIsAllowed) {
    Player player(m_Options);
    Node& lantern = Find("Lantern");
    lantern.GetComponent<Button>()->OnClick().AddListener(lantern, [] { PlatformLog::Error("the wick is wet"); });
    EXPECT_THAT(Failure(player, "monkey 1 300"), HasSubstr("the wick is wet"));
    // The allowance matches on a part of the message and stands before the tap that logs it.
    EXPECT_EQ(Failure(player, "allow error wick\ntap Lantern"), "");
}

TEST_F(ReplayTest, UnderASpotlightOnlyWhatIsInTheHoleCanBeTapped) {
    Player player(m_Options);
    player.Tap("BtnContinue");
    Node& guide = Node::Create("Guide");
    guide.SetSize(Screen::Size());
    auto& dark = guide.AddComponent<Image>();
    dark.SetRaycastTarget(true);
    dark.SetMaterial(std::make_shared<Material>(MaterialKind::Spotlight));
    // The hole, of radius 20, lies 130 units from Field's centre. Tapping Field at its centre
    // would hit the dark part.
    const Vec2 hole = Find("Field").WorldPosition() + Vec2(130, 0);
    dark.GetMaterial()->SetVector("_Center", hole);
    dark.GetMaterial()->SetFloat("_Silder", 20);

    EXPECT_THAT(Failure(player, "tap Lantern"), HasSubstr("Guide is in the way"));
    player.Tap("Field");
    // The player must have chosen a point of Field inside the hole, not merely reported success.
    EXPECT_LT(Length(Input::PointerPosition() - hole), 20);
}

}  // namespace
}  // namespace lantern

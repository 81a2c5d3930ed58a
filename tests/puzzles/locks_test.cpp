/*
 * Tests single locks at their edges: quick taps, quits during an opening, nonsense in the saves,
 * other screen sizes and objects that show a lock from afar. Several tests depend on the pause
 * between the last right move and the moment the lock saves its key; FillNiches and TapQuickly
 * bring a test into that pause. Relaunch then separates what was saved from what merely stood on
 * the screen.
 */
#include <gmock/gmock.h>

#include "core/log.h"
#include "engine/application.h"
#include "engine/base/platform_log.h"
#include "engine/base/screen.h"
#include "engine/input/input.h"
#include "puzzles/board_test.h"
#include "puzzles/lock_base.h"
#include "shell/saves/game_data_manager.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LockTest : public BoardTest {
protected:
    // Quicker than a script's taps: three frames apart.
    void TapQuickly(std::initializer_list<const char*> paths) {
        for (const char* path : paths) {
            // The pixel is worked out anew for each path, so that it fits the current screen and
            // the node's present place.
            const Vec2 pixel = Screen::ToPixel(NodeAt(path).WorldPosition());
            Input::Push(PointerPressed{pixel});
            Input::Push(PointerReleased{pixel});
            Play("wait 0.05");
        }
    }

    // Puts both items where they belong and returns while the opening is still pending, with the
    // board open and its key not yet saved. Both niches must be empty beforehand.
    void FillNiches() {
        Give({"Key", "Coin"});
        Open("Pop_Niches");
        Play("tap Key; tap T0; tap Coin; tap T1; expect no key Niches");
    }

    // Whether an object that shows the niches from afar draws that sprite.
    bool Shows(const char* far, const char* sprite) { return Look(far).find(sprite) != std::string::npos; }

    // Puts the coin in the first niche, which one view from afar must then show as that sprite and the next as
    // nothing, also after a relaunch.
    void PlaceCoinSeenFromAfar(const char* first, const char* second, const char* sprite) {
        Give({"Coin"});
        Open("Pop_Niches");
        // The first niche is the wrong one for the coin, so the lock stays shut. The helper ends
        // just after a relaunch, with the coin still in place and the board closed.
        Play("tap Coin; tap T0; tap BtnBack");
        EXPECT_TRUE(Shows(first, sprite));
        EXPECT_EQ(Look(second), "");
        Relaunch();
        EXPECT_TRUE(Shows(first, sprite));
    }
};

TEST_F(LockTest, OpeningSpendsItemsRaisesTheHintSpeaksAndClosesOnlyOnce) {
    Give({"Coin"});
    // The map is opened underneath to show that the solved lock closes itself and not the board
    // below it.
    Open("Pop_Map");
    Open("Pop_Plain");
    Play("tap T0; talk; expect key 26; expect no item Coin; expect no shown Pop_Plain; expect shown Pop_Map");
    EXPECT_EQ(GameDataManager::GetMissionData("TipIndex", 1), 3);

    Give({"Coin"});
    Open("Pop_Plain");
    // Opens the solved lock a second time by a direct call. The new coin must stay in the bag, the
    // board must stay open and nobody may speak.
    Find<LockBase>("Pop_Plain").LockOpen();
    Play("wait 1; expect item Coin; expect shown Pop_Plain; expect no shown Window_Chat");
}

TEST_F(LockTest, OpeningNeverLowersTheHintIndex) {
    // Starts above the value 3 that this lock sets in the test before, so a plain overwrite would
    // show.
    GameDataManager::SaveMissionData("TipIndex", "5");
    Open("Pop_Plain");
    Play("tap T0; expect key Plain");
    EXPECT_EQ(GameDataManager::GetMissionData("TipIndex", 1), 5);
}

TEST_F(LockTest, BarButtonsWaitForTheirKeyAndLeaveWithTheBoard) {
    Open("Pop_Plain");
    Play("expect no shown BtnSkip; expect no shown BtnReset");
    // Saved while the board is open: the buttons must appear without its being opened again.
    GameDataManager::SaveOperationData("Hook");
    Play("expect shown BtnSkip; expect shown BtnReset; tap BtnBack; expect no shown BtnSkip; expect no shown BtnReset");
}

// No network serves a test, so the requests are read from the ad manager's log.
TEST_F(LockTest, SomeKindsAskForABannerWhileTheyAreOpen) {
    Log::SetForceOpenLog(true);
    // Shared with the listener, which is tied to the workshop node and may outlive this function's
    // locals.
    const auto requests = std::make_shared<std::string>();
    PlatformLog::Listen(NodeAt("Workshop"), [requests](LogLevel, const std::string& line) {
        // The two phrases searched for mean "show" and "hide" the bottom banner ad.
        if (line.find("显示 底部横条广告") != line.npos) *requests += "show ";
        if (line.find("隐藏 底部横条广告") != line.npos) *requests += "hide ";
    });
    // The word "back" is noted just before the tap, so the order within the string proves that the
    // banner was asked for on opening and dismissed on leaving. The exchange empties the notes for
    // the next visit.
    const auto visit = [&](const std::string& key) {
        Open("Pop_" + key);
        *requests += "back ";
        Play("tap BtnBack");
        return std::exchange(*requests, {});
    };
    for (const char* key :
         {"Keypad", "LoudStrips", "Sprites", "LitDials", "YinYang", "Badges", "OpenM5box2", "GearGame"})
        EXPECT_EQ(visit(key), "show back hide ") << key;
    for (const char* key : {"Strips", "Dials", "Niches"}) EXPECT_EQ(visit(key), "back ") << key;
}

TEST_F(LockTest, ALateOpeningLeavesAnotherBoardAlone) {
    FillNiches();
    // Leaves while the opening is pending. It must still save its key, but close neither the
    // keypad opened meanwhile nor its bar.
    Play("tap BtnBack");
    Open("Pop_Keypad");
    Play("expect key Niches; wait 1; expect shown Pop_Keypad; expect shown BtnSkip");
}

TEST_F(LockTest, AKeypadLightsOneForEachPressUntilARefusalAndAllOnceOpen) {
    const auto lit = [] {
        int count = 0;
        for (const char* light : {"Light0", "Light1", "Light2"}) count += Find(light).Alpha() > 0;
        return count;
    };
    Open("Pop_Keypad");
    Play("tap T1; tap T0");
    EXPECT_EQ(lit(), 2);
    // The code is 1, 0, 1, so this third press completes a wrong one and puts the lights out.
    Play("tap T0");
    EXPECT_EQ(lit(), 0) << "a wrong code starts again";
    Play("tap T1; tap T0; tap T1; expect key Keypad");
    EXPECT_EQ(lit(), 3);
    Relaunch();
    Open("Pop_Keypad");
    EXPECT_EQ(lit(), 3);
}

TEST_F(LockTest, SlotsIgnoreTapsWhileOpening) {
    FillNiches();
    // Outside the pause this tap would take the key back out of its niche and into the bag.
    TapQuickly({"Pop_Niches/T0"});
    Play("expect key Niches; expect no item Key");
}

TEST_F(LockTest, SlotsFoundCompleteOpen) {
    FillNiches();
    // The relaunch cuts off the pending opening, but the filled niches are saved. Opening the
    // board has to notice them and finish the job.
    Relaunch();
    Open("Pop_Niches");
    Play("expect key Niches");
}

TEST_F(LockTest, SlotsKeepTheirItemsAndReadNonsenseAsEmpty) {
    Give({"Coin"});
    Open("Pop_Niches");
    Play("tap Coin; tap T0");
    // Neither number stands for an item in the second niche, so it must look empty and a tap on it
    // must give nothing. The coin in the first niche has to survive both rounds.
    for (const char* nonsense : {"2", "-2"}) {
        GameDataManager::SaveMissionData("NichesSet1", nonsense);
        Relaunch();
        Open("Pop_Niches");
        Play("expect shown Pop_Niches/Row/T0; expect no shown Pop_Niches/Row/T1; tap T1; expect no item Coin");
    }
    Play("tap T0; expect item Coin");
    Relaunch();
    Open("Pop_Niches");
    Play("expect no shown Pop_Niches/Row/T0");
}

TEST_F(LockTest, AViewFromAfarShowsWhatTheSlotsHoldAndTheirAnswerOnceSkipped) {
    PlaceCoinSeenFromAfar("Far0", "Far1", "props#p4");

    Open("Pop_Niches");
    Play("tap T0; expect item Coin; tap BtnBack");
    // With the coin taken out again nothing is drawn, nor does anything take taps.
    EXPECT_EQ(Look("NichesFromAfar"), "");

    Open("Pop_Niches");
    Skip();
    Relaunch();
    // The bag never held the key here: the skip itself must fill in the answer, which is the key's
    // sprite first and the coin's second.
    EXPECT_TRUE(Shows("Far0", "props#p3"));
    EXPECT_TRUE(Shows("Far1", "props#p4"));
}

TEST_F(LockTest, AViewWithoutSpritesKeepsItsOwnAndOneWhileShutEmptiesOnceOpen) {
    PlaceCoinSeenFromAfar("Hole0", "Hole1", "props#p1");

    Open("Pop_Niches");
    // Frees the first niche, which FillNiches needs for the key.
    Play("tap T0; expect item Coin");
    FillNiches();
    Play("expect key Niches; wait 1");
    EXPECT_EQ(Look("LidFromAfar"), "");
    EXPECT_TRUE(Shows("Far1", "props#p4"));
    Relaunch();
    EXPECT_EQ(Look("LidFromAfar"), "");
}

TEST_F(LockTest, AMazeResumesAndReadsNonsenseAsItsStart) {
    Give({"Key"});
    Open("Pop_Maze");
    Play("tap Key; tap Cover; expect no item Key; tap T3");
    Relaunch();
    Open("Pop_Maze");
    Play("expect shown Piece");
    // One step to the right of the start at (0, 180), as cells lie 70 apart.
    EXPECT_EQ(PositionOf("Piece"), Vec2(70, 180));
    EXPECT_FALSE(Find("Cover").RaycastTarget());

    for (const char* nonsense : {"4", "-1"}) {
        GameDataManager::SaveMissionData("MazePos", nonsense);
        Relaunch();
        // The board is not opened for this, since lookups also find inactive nodes.
        EXPECT_EQ(PositionOf("Piece"), Vec2(0, 180));
    }
}

// The maze's cord comes down from above its first cell, so each length of it is known by its middle.
TEST_F(LockTest, AMazeLaysItsCordAlongTheWayThePieceCame) {
    const auto cord = [] {
        std::vector<Vec2> middles;
        for (const Node* length : NodeAt("Pop_Maze/Cord").Children()) {
            // Lengths not in use may be inactive or merely transparent, so both are left out.
            if (length->IsActiveSelf() && length->GetComponent<Image>()->Alpha() > 0)
                middles.push_back(length->LocalPosition());
        }
        return middles;
    };
    // The middle between (0, 240), above the board, and the first cell at (0, 180). The later ones
    // follow in the same way: the step from (0, 180) to (70, 180) has its middle at (35, 180), and
    // the one down to (70, 120) at (70, 150).
    const Vec2 drop{0, 210};
    Give({"Key"});
    Open("Pop_Maze");
    EXPECT_THAT(cord(), IsEmpty()) << "not before the piece is on the board";
    Play("tap Key; tap Cover");
    EXPECT_THAT(cord(), ElementsAre(drop));

    Play("tap T3; tap T1");
    EXPECT_THAT(cord(), ElementsAre(drop, Vec2(35, 180), Vec2(70, 150)));
    Play("tap T0");
    EXPECT_THAT(cord(), ElementsAre(drop, Vec2(35, 180))) << "backing up takes it in";

    Play("tap T1");
    // The route must be saved as well as the piece's place, or the cord could not be laid again.
    Relaunch();
    Open("Pop_Maze");
    EXPECT_THAT(cord(), ElementsAre(drop, Vec2(35, 180), Vec2(70, 150)));
    Play("tap T2; expect key Maze");
    EXPECT_THAT(cord(), ElementsAre(drop, Vec2(35, 180), Vec2(70, 150), Vec2(35, 120)));
}

TEST_F(LockTest, WheelsKeepUpWithQuickTapsAndHoldTheirAnswerWhileOpening) {
    Open("Pop_LitDials");
    // One step and two steps are the answer, so the last tap falls into the opening. If it
    // counted, the second wheel would have gone right round to its start.
    TapQuickly({"Pop_LitDials/T0", "Pop_LitDials/T1", "Pop_LitDials/T1", "Pop_LitDials/T1"});
    EXPECT_FALSE(IsDone("LitDials"));
    Play("expect key LitDials");
    EXPECT_EQ(AngleOf("Pop_LitDials/T1"), 120);
}

TEST_F(LockTest, TheSpriteLockAlsoSavesTheGearPath) {
    Open("Pop_Sprites");
    Skip();
    // These keys belong to other parts of the game, yet a skip of this lock has to set them too.
    Play("expect key GearGame; expect key M7FirstOpenStone1");
}

TEST_F(LockTest, StacksTakeDropsAfterTheScreenChanges) {
    NewGame({2272, 1280});
    // Not waited for, so that the resize below comes while the board is still growing. Drop places
    // worked out for the first screen would then be wrong.
    Open("Pop_Stacks", false);
    App().Resize({800, 600});
    Play("wait 1");
    // The first drum cannot be dragged until the second has been moved away.
    EXPECT_FALSE(Find("Drum0").RaycastTarget());
    Play("drag Drum1 300 0; drag Drum0 300 0; expect key Stacks");
    EXPECT_GT(PositionOf("Drum0").y, PositionOf("Drum1").y);
}

TEST_F(LockTest, AChessTileTriesRightLeftAndUpBeforeDown) {
    Open("Pop_Chess");
    Play("tap T3");  // free to the right and above
    EXPECT_EQ(PositionOf("Stone2"), Vec2(70, 120));
    Play("tap T4");  // its right is no part of the board
    // The stone now has nothing to its right, so left is the next choice and brings it back to
    // where it came from.
    EXPECT_EQ(PositionOf("Stone2"), Vec2(0, 120));
}

TEST_F(LockTest, TheGlassGoesOnlyAsFarAsItsPictureOnAnyScreen) {
    NewGame({1704, 960});
    Open("Pop_Map");
    Play("drag Glass 60 400");
    // The drag asks for a height of 400 and the window is held at 150, while 60 across is within
    // reach.
    EXPECT_LT(Length(PositionOf("Pop_Map/Window") - Vec2(60, 150)), 0.01f);
    // The enlarged picture moves the other way and twice as far: 60 gives -120 and 150 gives -300.
    EXPECT_LT(Length(PositionOf("Enlarged") - Vec2(-120, -300)), 0.01f);
}

TEST_F(LockTest, QuickStarTapsScoreAgainstOnePicture) {
    Open("Pop_LockM2Dagger");
    Play("tap Boss");
    // At script pace the solution needs different stars, as the picture changes between taps.
    // These five come before it does, so each must count as right for the same picture.
    TapQuickly({"Star0", "Star0", "Star0", "Star0", "Star0"});
    EXPECT_TRUE(IsDone("LockM2Dagger"));
}

TEST_F(LockTest, SolvedStarsCannotBeStartedAgain) {
    Open("Pop_LockM2Dagger");
    Skip();
    Play("tap Boss");
    // The boss starts the game on an unsolved board by making the stars tappable. Here they must
    // stay dead, both right after the skip and after a relaunch.
    EXPECT_FALSE(Find("Star0").RaycastTarget());
    Relaunch();
    Open("Pop_LockM2Dagger");
    Play("tap Boss");
    EXPECT_FALSE(Find("Star0").RaycastTarget());
}

TEST_F(LockTest, ThePhonographTurnsLeftForEverAndIsSolvedOnce) {
    Give({"M2Script"});
    Open("Pop_Phonograph");
    // A long run in one direction must neither solve the lock nor stop at some end, and the angle
    // must still read as a plain one.
    for (int turn = 0; turn < 405; ++turn) m_Player->Tap("Left");
    Play("wait 1; expect no key PhonographGame");
    EXPECT_EQ(AngleOf("Pop_Phonograph/Dial"), 90);

    Play("tap Right; tap Right; tap Left; expect key PhonographGame; expect no item M2Script");
    Relaunch();
    Open("Pop_Phonograph");
    // A solved phonograph drops its controls but still holds the petal. Once that is taken, the
    // last relaunch must leave nothing to tap.
    Play("expect no shown Right; tap Petal; expect item M5Organ4");
    Relaunch();
    Open("Pop_Phonograph");
    for (const char* part : {"Left", "Right", "Petal"})
        EXPECT_FALSE(Find(std::string("Pop_Phonograph/") + part).RaycastTarget()) << part;
}

TEST_F(LockTest, TheHoleShowsEachMeasureInItsPowdersColourUntilTheMixIsCleared) {
    Give({"M7Sulphur", "M7Sltpeter", "M7Charcoal", "M3Match"});
    Open("Pop_Blast");
    Play("tap M7Sltpeter; tap Hole; tap M7Sulphur; tap Hole; tap M7Charcoal; tap Hole");
    Play("wait 1.2; expect shown Layer0; expect shown Layer1");
    // White and yellow are both strong in red and green, so the blue part tells them apart. The
    // layers follow the order of pouring, which here begins with saltpetre.
    EXPECT_GT(Find("Layer0").GetColor().b, 0.8f) << "saltpetre is white";
    EXPECT_LT(Find("Layer1").GetColor().b, 0.4f) << "sulphur is yellow";
    Play("tap M3Match; tap Hole; talk; expect no shown Layer0; expect no shown Layer1");
}

TEST_F(LockTest, AWrongMixIsClearedAndTheRightOneOpensTheTunnelForGood) {
    Give({"M7Sulphur", "M7Sltpeter", "M7Charcoal", "M3Match", "M7Scrip"});
    const std::string mix = "tap M7Sulphur; tap Hole; tap M7Sltpeter; tap Hole; tap M7Charcoal; tap Hole;";
    Open("Pop_Blast");
    Play("tap Hole; expect text CaptionText Not so.");
    // The mix ends with the charcoal still in hand, so one more tap on the hole is what spoils it.
    // The match must survive this to light the second try.
    Play(mix + "tap Hole; tap M3Match; tap Hole; expect shown Soot; talk; expect no shown Soot; expect no key Ignite");
    Play(mix +
         "tap M3Match; tap Hole; expect key Ignite; expect no item M7Charcoal; expect no item M7Scrip; expect item "
         "M3Match");
    const std::string blasted = Look("Quarry");
    EXPECT_TRUE(Find("Tunnel").RaycastTarget());

    Relaunch();
    // The whole view is compared as text, so anything the blast changed but did not save would
    // show.
    EXPECT_EQ(Look("Quarry"), blasted);
}

}  // namespace
}  // namespace lantern

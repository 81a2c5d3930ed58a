/*
 * Plays the operations of the workshop scene by script and checks the saved keys, the bag and the
 * nodes they change. Several tests relaunch halfway, because a state rebuilt from the save must
 * match the one that was played. Others close the view or leave the mission during a step, which
 * must still complete. The last test turns to Sight, which reports arrows whose tap would not
 * reach the thing they point at.
 */
#include <gmock/gmock.h>

#include "puzzles/board_test.h"
#include "puzzles/cursor_move.h"
#include "puzzles/operations/tween_operations.h"
#include "replay/sight.h"
#include "shell/game_manager.h"
#include "shell/saves/game_data_manager.h"

namespace lantern {
namespace {

using OperationTest = BoardTest;

// Is both a component and a FenceBlink, so it can sit on the board's node and be called by the
// fence; it only counts the calls.
struct BlinkCounter : Component, FenceBlink {
    void PlayBlink() override { ++blinks; }

    int blinks = 0;
};

TEST_F(OperationTest, AToggleNeedsItsItemOnlyToBeDone) {
    Give({"Key"});
    // The Key is in the bag but has not been tapped, which is not enough for the hook.
    Play("tap OpHook; expect text CaptionText Not so.; expect no key Hook");
    Play("tap Key; tap OpHook; expect key Hook; expect item Coin; expect no item Key");
    Relaunch();
    // Undoing needs no item in hand: it returns the Key and takes the Coin back.
    Play(
        "expect shown Hung; tap OpHook; expect no key Hook; expect item Key; expect no item Coin; expect no shown "
        "Hung");
    // The Key is in the bag again but not selected, so the hook stays undone.
    Play("tap OpHook; expect no key Hook");
}

TEST_F(OperationTest, ASequenceIsFoundAtItsEndAndPlaysBack) {
    Give({"Key"});
    // Unlike the hook, the lever takes the Key without it being tapped first.
    Play("tap OpLever; expect item Coin; expect no item Key");
    const std::string done = Look("OpLever");
    EXPECT_EQ(PositionOf("Weight"), Vec2(0, -60));
    EXPECT_EQ(AngleOf("Weight"), 45);
    EXPECT_EQ(Find("Weight").Alpha(), 0.5f);

    Relaunch();
    // Compares the whole look, so every step of the sequence must be restored to its end, not just
    // the weight.
    EXPECT_EQ(Look("OpLever"), done);
    Play("tap OpLever; expect no key Lever; expect item Key; expect no item Coin; expect shown Arm");
    EXPECT_EQ(PositionOf("Weight"), Vec2(0, 0));
}

TEST_F(OperationTest, ALateStepCompletesInAClosedViewAndStaysDone) {
    Open("Pop_Altar");
    Play("tap OpDrawer; tap BtnBack");
    // The step is still running after its view has closed; the key comes later.
    EXPECT_FALSE(IsDone("Drawer"));
    Play("expect key Drawer; expect item Coin");

    Relaunch();
    EXPECT_EQ(PositionOf("OpDrawer"), Vec2(0, -80));
    // Once done, the drawer no longer takes taps, even after a relaunch.
    EXPECT_FALSE(Find("OpDrawer").RaycastTarget());
}

TEST_F(OperationTest, ALateStepCompletesWhenTheMissionIsLeft) {
    Open("Pop_Altar");
    Play("tap OpDrawer");
    EXPECT_FALSE(IsDone("Drawer"));
    // Leaves while the drawer is still sliding, so its key has not been saved yet.
    GameManager::Instance().BackToStart();
    Play("wait 0.1; tap BtnContinue; expect shown Workshop; wait 2; expect key Drawer; tap Coin");
    // The exact list also shows that the step did not hand out a second Coin.
    EXPECT_EQ(GameDataManager::BagData(), std::vector<std::string>{"Coin"});
    EXPECT_EQ(PositionOf("OpDrawer"), Vec2(0, -80));
}

TEST_F(OperationTest, TheFenceBlinksAnInactiveBoardAndCopesWithNone) {
    const auto& board = NodeAt("BtnBorad").AddComponent<BlinkCounter>();
    // Gap must appear whether or not there is a board to blink.
    Play("tap OpFence; expect shown Gap");
    EXPECT_EQ(board.blinks, 1);

    NewGame();
    NodeAt("BtnBorad").DestroyNow();
    Play("tap OpFence; expect shown Gap");
}

// Each stroke changes a band of 81 of the picture's 200 rows.
TEST_F(OperationTest, ScrapingNeedsItsToolAndThreeQuartersOfThePicture) {
    // The strokes at 60 and 0 overlap by about 20 rows and cover some 140 of the 200, or 70
    // percent, which is under three quarters. The stroke at -60 covers the rest.
    const std::string twoStrokes = "drag -95 60 190 0; drag -95 0 190 0;";
    const std::string lastStroke = "drag -95 -60 190 0;";
    Give({"Key"});
    // All three strokes without the tool must leave the picture untouched.
    Play(twoStrokes + lastStroke + "expect text CaptionText Not so.; expect no key Moss");
    // The missing key after two strokes also shows that the strokes made without the tool were not
    // counted.
    Play("tap Key;" + twoStrokes + "expect no key Moss;" + lastStroke +
         "expect key Moss; expect item Coin; expect no shown OpMoss");
    Relaunch();
    Play("expect no shown OpMoss");
}

TEST_F(OperationTest, AScaledRubbingGivesItsItemOnce) {
    // Strokes are 94 long and 30 apart, about half those on the moss, and centred on x = 250,
    // since 203 + 47 = 250.
    Play("drag 203 30 94 0; drag 203 0 94 0; expect no key Rubbing; drag 203 -30 94 0; expect key Rubbing; tap 250 0");
    Relaunch();
    // The rubbing stays visible when done, so it can be tapped again; that must not give another
    // Coin.
    Play("tap 250 0; expect shown OpRubbing");
    EXPECT_EQ(GameDataManager::BagData(), std::vector<std::string>{"Coin"});
}

TEST_F(OperationTest, ATapOnlyRaisesTheChapterButSetsTheHintIndex) {
    Play("tap Milestone");
    EXPECT_EQ(GameDataManager::GetMissionData("Chapter", 1), 2);
    GameDataManager::SaveMissionData("Chapter", "4");
    GameDataManager::SaveMissionData("TipIndex", "5");
    Play("tap Milestone; tap Automaton; talk; expect no key 25");
    // The chapter went from 1 to 2 before, but a saved 4 is not lowered, whereas the hint index is
    // overwritten from 5 to 2.
    EXPECT_EQ(GameDataManager::GetMissionData("Chapter", 1), 4);
    EXPECT_EQ(GameDataManager::GetMissionData("TipIndex", 1), 2);
}

TEST_F(OperationTest, AnArrowBobsOnlyWhileActive) {
    Node& arrow = NodeAt("Steps/Arrow");
    arrow.SetActive(false);
    const Vec2 paused = arrow.AnchoredPosition();
    Play("wait 0.2");
    EXPECT_EQ(arrow.AnchoredPosition(), paused);
    arrow.SetActive(true);
    Play("wait 0.2");
    EXPECT_NE(arrow.AnchoredPosition(), paused);
}

TEST_F(OperationTest, AnArrowAnswersOnlyAsPartOfWhatItLeadsTo) {
    // Lists each reported arrow with whatever would take its tap.
    const auto idle = [] {
        std::vector<std::string> paths;
        for (const Sight::IdleCue& cue : Sight().IdleCues()) paths.push_back(cue.path + " to " + cue.hit);
        return paths;
    };
    // Drawn apart from any way, it is taken for whatever it lies on, so even a thing that answers under it is no
    // excuse.
    Node& arrow = NodeAt("Arrow");
    arrow.GetComponent<ComponentCursorMove>()->SetEnabled(false);  // still, so that it stays where it is put
    NodeAt("Milestone").SetAnchoredPosition(PositionOf("Arrow"));
    Play("wait 0.1");
    EXPECT_THAT(Sight().IdleCues(), testing::ElementsAre(testing::Field(&Sight::IdleCue::apart, true)));

    // Drawn as part of a thing, it must lie on what takes that thing's taps: beside it, the tap goes elsewhere.
    Node& automaton = NodeAt("Automaton");
    arrow.SetParent(&automaton);
    automaton.SetAnchoredPosition({0, 0});
    Play("wait 0.1");
    // The tap lands on Milestone, named as the hit, while Automaton, the arrow's parent, is named
    // as missed.
    EXPECT_THAT(Sight().IdleCues(),
                testing::ElementsAre(
                    testing::AllOf(testing::Field(&Sight::IdleCue::hit, testing::EndsWith("Milestone")),
                                   testing::Field(&Sight::IdleCue::missed, testing::EndsWith("Steps/Automaton")))));
    // Half on it is not enough.
    arrow.SetAnchoredPosition(arrow.AnchoredPosition() * 0.5f);
    Play("wait 0.1");
    EXPECT_THAT(idle(), testing::SizeIs(1));
    // At the middle of its parent the arrow lies on what takes the parent's taps, so the report is
    // empty.
    arrow.SetAnchoredPosition({0, 0});
    Play("wait 0.1");
    EXPECT_THAT(idle(), testing::IsEmpty());

    // An arrow that is not seen invites nothing.
    arrow.SetParent(&NodeAt("Steps"));
    // The node stays active; only its picture is invisible.
    arrow.GetComponent<Image>()->SetAlpha(0);
    Play("wait 0.1");
    EXPECT_THAT(idle(), testing::IsEmpty());
}

}  // namespace
}  // namespace lantern

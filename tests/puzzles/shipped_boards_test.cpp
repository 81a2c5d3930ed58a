/*
 * Searches the sliding boards of the shipped missions to prove how many slides they need and how
 * many answers they have. Each test makes the mission's scene from its template, takes the lock
 * out of it and hands the starting board to Explore. Explore calls back with a layout and its
 * number of slides, and goes on for as long as the callback returns true.
 */
#include <optional>

#include "app/launch.h"
#include "puzzles/minigames/laser_boards.h"
#include "shell/game_manager.h"
#include "shell/missions/mission_manager.h"
#include "support/app_test.h"
#include "support/folders.h"

namespace lantern {
namespace {

// Searches the boards of missions 8 and 9 as the game ships them.
class ShippedBoardsTest : public AppTest {
protected:
    void SetUp() override {
        // The old app is gone before the setup changes, and the new content folder must be set
        // before Launch reads it.
        m_App.reset();
        m_Setup.contentDir = GameContentDir();
        m_App = Launch(m_Setup);
        ASSERT_TRUE(RunUntil([] { return GameManager::Instance().IsUIRootInit(); }));
    }

    template <class Lock>
    Lock& BoardOf(const char* mission) {
        const Ref<MissionBase> scene = m_Templates.Make<MissionBase>(mission, nullptr);
        // Inactive nodes are searched too, and at() throws if the mission has no such lock.
        Lock& lock = *scene->GetNode().GetComponentsInChildren<Lock>(true).at(0);
        lock.Init({});
        return lock;
    }

    // Every layout that play can reach and that solves the board; each must take that many slides.
    static std::vector<SlidingBoard> Answers(const LaserMinigame& lock, int expectedSlides) {
        const LaserTracer tracer = lock.Tracer();
        std::vector<SlidingBoard> answers;
        lock.StartingBoard().Explore([&](const SlidingBoard& layout, int slides) {
            if (tracer.Trace(layout).solves) {
                answers.push_back(layout);
                EXPECT_EQ(slides, expectedSlides);
            }
            // Never stops early, so that a second answer cannot be missed.
            return true;
        });
        return answers;
    }

    TemplateCache m_Templates;
};

TEST_F(ShippedBoardsTest, TheCrowdedRoadTakesTheTwentyMovesOfItsHintAtBest) {
    const auto& road = BoardOf<LockKlotskiBase>("Mission8");
    const BlockGoal goal = road.Goal();

    std::optional<int> fewest;
    road.StartingBoard().Explore([&](const SlidingBoard& layout, int slides) {
        if (goal.IsMet(layout)) fewest = slides;
        // Stops at the first layout that meets the goal. That count is the fewest only if layouts
        // come in order of slides, which this test relies on.
        return !fewest;
    });

    EXPECT_EQ(fewest, 20);
}

TEST_F(ShippedBoardsTest, TheMoonbeamHasOneAnswerWhichMovesAllFiveSlidersAndIsTheOneASkipShows) {
    const auto& moonbeam = BoardOf<M8Game6>("Mission8");

    // Equal vectors mean exactly one answer, identical to the board that a skip shows.
    EXPECT_EQ(Answers(moonbeam, 5), std::vector{moonbeam.SolvedBoard()});
}

TEST_F(ShippedBoardsTest, TheLanternsMirrorsHaveOneAnswerWhichMovesAllThreeSliders) {
    EXPECT_EQ(Answers(BoardOf<LaserBase>("Mission9"), 3).size(), 1U);
}

}  // namespace
}  // namespace lantern

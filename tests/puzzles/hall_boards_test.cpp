/*
 * Proves facts about two puzzles of the shipped hall by searching their layouts instead of playing
 * them. SetUp launches the app on the real content and makes the mission, Toy picks one lock out
 * of it, and Explore hands each layout to a callback together with its number of slides.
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

// Searches the boards of mission 8 as the game ships them.
class HallBoardsTest : public AppTest {
protected:
    void SetUp() override {
        m_App.reset();
        m_Setup.contentDir = GameContentDir();
        m_App = Launch(m_Setup);
        // The mission is made only once the UI root is ready. A failed assertion here keeps the
        // test body from running, so Toy can count on m_Hall.
        ASSERT_TRUE(RunUntil([] { return GameManager::Instance().IsUIRootInit(); }));
        m_Hall = m_Templates.Make<MissionBase>("Mission8", nullptr);
        ASSERT_NE(m_Hall, nullptr);
    }

    template <class Lock>
    Lock& Toy() const {
        // at(0) throws if the mission has no lock of that type.
        Lock& lock = *m_Hall->GetNode().GetComponentsInChildren<Lock>(true).at(0);
        lock.Init({});
        return lock;
    }

    TemplateCache m_Templates;
    MissionBase* m_Hall = nullptr;
};

TEST_F(HallBoardsTest, TheCrowdedRoadTakesTheTwentyMovesOfItsHintAtBest) {
    const auto& road = Toy<LockKlotskiBase>();
    const BlockGoal goal = road.Goal();

    std::optional<int> fewest;
    road.StartingBoard().Explore([&](const SlidingBoard& layout, int slides) {
        if (goal.IsMet(layout)) fewest = slides;
        // False ends the search, so the first layout that meets the goal sets the number.
        return !fewest;
    });

    EXPECT_EQ(fewest, 20);
}

TEST_F(HallBoardsTest, TheMoonbeamHasOneAnswerWhichMovesAllFiveSlidersAndIsTheOneASkipShows) {
    const auto& moonbeam = Toy<M8Game6>();
    const LaserTracer tracer = moonbeam.Tracer();

    std::vector<SlidingBoard> answers;
    moonbeam.StartingBoard().Explore([&](const SlidingBoard& layout, int slides) {
        if (tracer.Trace(layout).solves) {
            answers.push_back(layout);
            EXPECT_EQ(slides, 5);
        }
        // True keeps the search going after an answer, since a second one would disprove the
        // claim.
        return true;
    });

    // Comparing with a list of one checks both that there is a single answer and that it is the
    // skipped board.
    EXPECT_EQ(answers, std::vector{moonbeam.SolvedBoard()});
}

}  // namespace
}  // namespace lantern

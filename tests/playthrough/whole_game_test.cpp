/*
 * Plays the walkthrough from start to end in three ways: twice over with a full reset between,
 * with the locks skipped, and with the hint looked up in the shop before each step past the
 * tutorial.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "shell/saves/game_data_manager.h"
#include "support/walkthrough.h"

namespace lantern {
namespace {

constexpr int kScrapeMoss = 1305;  // it uncovers a lock, and leaves that to the next step

TEST(WholeGameTest, TheFullResetLeadsThroughASecondTime) {
    Playthrough game;
    for (const WalkStep& step : Walkthrough()) game.Play(step);
    for (const WalkStep& step : SecondWalkthrough()) game.Play(step);
}

TEST(WholeGameTest, SkippingEveryLockStillReachesTheEnding) {
    Playthrough game;
    for (const WalkStep& step : Walkthrough()) {
        if (step.HasAnswer()) Playthrough::FillPurse();
        for (const std::string& line : step.WithSkip().lines) {
            // A step is about to leave or to check its result here, so a skip button still on show
            // means that WithSkip has missed a lock.
            if (step.hint != kScrapeMoss && (line == "tap BtnBack" || line.starts_with("expect"))) {
                ASSERT_FALSE(Sight().IsShown("BtnSkip")) << "step " << step.hint << " passes a skip by, at: " << line;
            }
            game.Play(WalkStep{step.hint, {line}});
        }
    }
    game.Play("expect key M9OutDoor");
}

// The walk then does that very step, which shows that it could be done.
TEST(WholeGameTest, AtEachStepTheShopSellsTheHintForIt) {
    Playthrough game;
    std::size_t steps = 0;
    for (const WalkStep& step : Walkthrough()) {
        if (step.hint > kTutorialStep) {
            Playthrough::FillPurse();
            game.Play(
                fmt::format("tap BtnHint\ntap BtnNext\nexpect text HintNumber {}\ntap TipsPanel/BtnClose", step.hint));
        }
        game.Play(step);
        steps += step.hint != 0;
    }
    // Steps with hint 0 are not counted. Equal numbers mean that the hint table has no more
    // entries than the walk has steps for.
    EXPECT_EQ(GameDataManager::tipData().TipConsume.size(), steps);
}

}  // namespace
}  // namespace lantern

#include <algorithm>
#include <cstdlib>

#include <gmock/gmock.h>

#include "core/helpers/text.h"
#include "shell/saves/game_data_manager.h"
#include "support/walkthrough.h"

namespace lantern {
namespace {

// The saves as they stand at a step of the walkthrough, and the bag that the step leaves.
struct Checkpoint {
    WalkStep step;
    TempDir saves;
    std::vector<std::string> bagAfter;
};

// Plays to the end of a mission, and keeps each of its steps but the tutorial, which has tests of its own.
std::vector<std::unique_ptr<Checkpoint>> CheckpointsOf(int mission) {
    std::vector<std::unique_ptr<Checkpoint>> checkpoints;
    Playthrough game;
    for (const WalkStep& step : Walkthrough()) {
        const int stepMission = step.hint / 100 % 10;
        if (stepMission > mission) break;
        if (stepMission < mission || step.hint == kTutorialStep) {
            game.Play(step);
            continue;
        }
        Checkpoint& checkpoint = *checkpoints.emplace_back(std::make_unique<Checkpoint>());
        checkpoint.step = step;
        std::filesystem::copy(game.Saves(), checkpoint.saves.Path(), std::filesystem::copy_options::recursive);
        game.Play(step);
        checkpoint.bagAfter = GameDataManager::BagData();
    }
    return checkpoints;
}

bool IsItem(const std::string& line) {
    return line.size() > 5 && line.starts_with("tap M") && std::isdigit(line[5]);
}

// As a player does who comes back: hears out whoever speaks, and passes over what is already done.
bool Attempt(Playthrough& game, const std::string& line) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (line != "talk" && Sight::IsActive("Window_Chat")) game.Play("talk");
        try {
            game.Play(line);
            return true;
        } catch (const ReplayError& error) {
            if (std::string_view(error.what()).find("logged an error") != std::string_view::npos) throw;
            if (!Sight::IsActive("Window_Chat")) break;
        }
    }
    return false;
}

void TakeUpAgain(Playthrough& game, const WalkStep& step) {
    bool itemIsSpent = false;
    for (const std::string& line : step.WithSkip().lines) {
        // With its item gone, a tap could only take something back.
        if (line.starts_with("expect") || (std::exchange(itemIsSpent, false) && line != "tap BtnBack")) continue;
        itemIsSpent = !Attempt(game, line) && IsItem(line);
    }
    game.Play("wait 3");
}

// `interrupt` is called right after each tap of each step in turn. It returns false if it had no chance.
void ExpectEachStepToSurvive(int mission, bool (*interrupt)(Playthrough&)) {
    int interruptions = 0;
    for (const auto& checkpoint : CheckpointsOf(mission)) {
        const WalkStep& step = checkpoint->step;
        for (auto last = step.lines.begin(); last != step.lines.end(); ++last) {
            const bool changesNothing =
                last->starts_with("expect") || last->starts_with("wait") || *last == "tap BtnBack";
            const bool midAnswer = last->starts_with(' ') && last + 1 != step.lines.end() && last[1].starts_with(' ');
            if (changesNothing || midAnswer) continue;
            SCOPED_TRACE(testing::Message() << "step " << step.hint << ", interrupted after: " << *last);

            Playthrough game(checkpoint->saves.Path());
            game.Play(WalkStep{step.hint, {step.lines.begin(), last + 1}});
            if (!interrupt(game)) continue;
            ++interruptions;
            Playthrough::FillPurse();
            TakeUpAgain(game, step);

            for (const std::string& key :
                 SplitAt(GameDataManager::tipData().GetTipInfoByID(step.hint)->condition, ',')) {
                EXPECT_TRUE(GameDataManager::GetOpreationData(key)) << key;
            }
            EXPECT_THAT(GameDataManager::BagData(), testing::UnorderedElementsAreArray(checkpoint->bagAfter));
        }
    }
    EXPECT_GT(interruptions, 0);
}

class RoughPlayTest : public testing::TestWithParam<int> {};

TEST_P(RoughPlayTest, EachStepCanBeFinishedAfterAQuitAtAnyOfItsTaps) {
    ExpectEachStepToSurvive(GetParam(), [](Playthrough& game) {
        game.Play("restart\ntap BtnContinue");
        return true;
    });
}

TEST_P(RoughPlayTest, EachStepCanBeFinishedAfterGoingHomeAtAnyOfItsTaps) {
    ExpectEachStepToSurvive(GetParam(), [](Playthrough& game) {
        if (!Sight().AimAt("BtnMenu", Gesture::Tap).point) return false;
        game.Play("tap BtnMenu");
        EXPECT_TRUE(Attempt(game, "tap Window_Setting/BtnHome"));
        game.Play("tap BtnContinue");
        return true;
    });
}

// LANTERN_MONKEY_INPUTS makes a longer run of it: that many inputs from each step. --gtest_random_seed varies them.
TEST_P(RoughPlayTest, RandomInputFromEachStepLogsNoError) {
    const char* wanted = std::getenv("LANTERN_MONKEY_INPUTS");
    const int inputs = wanted ? std::atoi(wanted) : 40;
    const int betweenRestarts = std::min(inputs / 2, 250);
    for (const auto& checkpoint : CheckpointsOf(GetParam())) {
        Playthrough game(checkpoint->saves.Path());
        for (int done = 0; done < inputs; done += betweenRestarts) {
            SCOPED_TRACE(testing::Message() << "step " << checkpoint->step.hint << ", after " << done << " inputs");
            const int seed = checkpoint->step.hint * 100'000 + done + GTEST_FLAG_GET(random_seed);
            game.GetPlayer().Monkey(seed, betweenRestarts);
            game.Play("restart\ntap BtnContinue");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Missions, RoughPlayTest, testing::Range(1, 10), testing::PrintToStringParamName());

}  // namespace
}  // namespace lantern

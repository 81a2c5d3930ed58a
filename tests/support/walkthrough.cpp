/*
 * Reads the walk files into steps and plays them on a Player. Walkthrough splits the files at
 * their "step" lines, and SecondWalkthrough edits that list for another round. A Playthrough fills
 * its data folder first and launches the player on it, then runs scripts or steps against that one
 * player.
 */
#include "support/walkthrough.h"

#include <algorithm>
#include <fstream>
#include <set>

#include <fmt/format.h>

#include "replay/script.h"
#include "shell/saves/game_data_manager.h"
#include "support/folders.h"

namespace lantern {
namespace {

bool IsAnswer(const std::string& line) {
    return line.starts_with("  ");
}

}  // namespace

WalkStep WalkStep::WithSkip() const {
    WalkStep skipping{hint};
    bool skipped = false;
    for (const std::string& line : lines) {
        if (!IsAnswer(line)) {
            skipping.lines.push_back(line);
        } else if (!std::exchange(skipped, true)) {
            // The first answer line becomes these two taps; later ones are dropped, even after
            // other lines.
            skipping.lines.insert(skipping.lines.end(), {"tap BtnSkip", "tap Window_CW/YesOrNo/BtnYes"});
        }
    }
    return skipping;
}

bool WalkStep::HasAnswer() const {
    return std::ranges::any_of(lines, IsAnswer);
}

std::vector<WalkStep> Walkthrough() {
    // Directory order is unspecified, so the set sorts the walks by path.
    std::set<std::filesystem::path> walks;
    for (const auto& entry : std::filesystem::directory_iterator(TestFile("playthrough"))) {
        if (entry.path().extension() == ".walk") walks.insert(entry.path());
    }
    // Takes the lines that come before the first "step".
    std::vector<WalkStep> steps(1);
    for (const auto& walk : walks) {
        std::ifstream file(walk);
        for (std::string line; std::getline(file, line);) {
            if (line.starts_with("step ")) {
                // Reads the leading digits alone: "step 1101 Title" gives 1101. A title without a
                // number throws.
                steps.push_back({std::stoi(line.substr(5))});
            } else if (!line.empty() && !line.starts_with('#')) {
                steps.back().lines.push_back(line);
            }
        }
    }
    return steps;
}

std::vector<WalkStep> SecondWalkthrough() {
    std::vector<WalkStep> steps = Walkthrough();
    // The result of the search is used unchecked, so some walk must contain kTutorialStep.
    std::ranges::find(steps, kTutorialStep, &WalkStep::hint)->lines = {"tap BtnInCar", "tap CarKey", "tap BtnBack"};
    // The usual opening, also with hint 0, now comes second.
    steps.insert(steps.begin(), {0, {"tap BtnContinue", "tap NewGame/BtnYes", "expect no key GameOver"}});
    return steps;
}

Playthrough::Playthrough(PlayerOptions options) {
    Launch(std::move(options));
}

Playthrough::Playthrough(const std::filesystem::path& saves) {
    // The saves must be in place before the launch, so that there is a game to continue.
    std::filesystem::copy(saves, Saves(), std::filesystem::copy_options::recursive);
    Launch({});
    Play("tap BtnContinue");
}

void Playthrough::Launch(PlayerOptions options) {
    options.setup.dataDir = Saves();
    options.setup.contentDir = GameContentDir();
    m_Player.emplace(std::move(options));
}

void Playthrough::Play(const std::string& script) {
    Script(script).Run(*m_Player);
}

void Playthrough::Play(const WalkStep& step) {
    Script(fmt::format("{}", fmt::join(step.lines, "\n")), fmt::format("step {}", step.hint)).Run(*m_Player);
}

void Playthrough::FillPurse() {
    GameDataManager::SetGold(10);
}

}  // namespace lantern

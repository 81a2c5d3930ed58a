#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "replay/player.h"
#include "support/temp_dir.h"

namespace lantern {

// A step of the walkthrough: the lines from one `step` to the next. Its title begins with the id of its hint.
struct WalkStep {
    // The lines that are indented in a walk are a lock's answer. This gives the step with a skip in their place.
    WalkStep WithSkip() const;
    bool HasAnswer() const;

    int hint = 0;  // 0 for the opening, which comes before the first step
    std::vector<std::string> lines;
};

inline constexpr int kTutorialStep = 1101;

// The whole game, from the walks in tests/playthrough.
std::vector<WalkStep> Walkthrough();

// The same once more, from the title after the ending: the full reset, and no tutorial.
std::vector<WalkStep> SecondWalkthrough();

// The real game in a data folder of its own, and someone to play it.
class Playthrough {
public:
    // A first launch.
    explicit Playthrough(PlayerOptions options = {});
    // Continues from a copy of another game's saves.
    explicit Playthrough(const std::filesystem::path& saves);

    void Play(const std::string& script);
    void Play(const WalkStep& step);

    // Gold is not what these tests are about, so it comes without a visit to the store.
    static void FillPurse();

    Player& GetPlayer() { return *m_Player; }
    const std::filesystem::path& Saves() const { return m_DataDir.Path(); }

private:
    void Launch(PlayerOptions options);

    TempDir m_DataDir;
    std::optional<Player> m_Player;
};

}  // namespace lantern

#pragma once

#include <algorithm>

#include "app/launch.h"
#include "engine/scene/scene.h"
#include "replay/player.h"
#include "replay/script.h"
#include "shell/game_manager.h"
#include "support/app_test.h"
#include "support/folders.h"

namespace lantern {

inline bool IsActive(const char* path) {
    return Scene::Instance().Find(path) != nullptr;
}

inline Node& Active(const char* path) {
    return *Ref(Scene::Instance().Find(path));
}

// A test in the real boot scene, with the game's windows and the missions of tests/shell/content.
class GameTest : public AppTest {
protected:
    // Quits, and launches again as far as the title or, the first time, the first mission.
    void Boot() {
        m_App.reset();
        m_Setup.contentDir = FixtureDir("shell");
        m_App = Launch(m_Setup);
        ASSERT_TRUE(RunUntil([] { return GameManager::Instance().IsUIRootInit(); }));
    }
};

// Plays those missions with a player's taps, from a first launch.
class PlayTest : public testing::Test {
protected:
    PlayTest() { m_Player.ExpectShown("Mission1/Yard"); }

    static PlayerOptions Options(const TempDir& dataDir) {
        PlayerOptions options;
        options.setup.dataDir = dataDir.Path();
        options.setup.contentDir = FixtureDir("shell");
        options.patienceSeconds = 5;
        return options;
    }

    // Lines of docs/replay.md, which semicolons may part.
    void Play(std::string script) {
        std::ranges::replace(script, ';', '\n');
        Script(script).Run(m_Player);
    }

    TempDir m_DataDir;
    Player m_Player{Options(m_DataDir)};
};

}  // namespace lantern

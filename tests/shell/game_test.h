#pragma once

#include "app/launch.h"
#include "engine/scene/scene.h"
#include "shell/game_manager.h"
#include "support/app_test.h"
#include "support/folders.h"

namespace lantern {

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

    static bool IsActive(const char* path) { return Scene::Instance().Find(path) != nullptr; }
    static Node& Active(const char* path) { return *Ref(Scene::Instance().Find(path)); }
};

}  // namespace lantern

#pragma once

#include "shell/scene_instance.h"

namespace lantern {

// The boot object: starts the SDK, loads the bundles and the saves, and then leads from the title through the missions.
class GameManager : public SceneInstance<GameManager> {
public:
    static void Describe(Schema<GameManager>& schema);

    // From the title. An index that is no mission's stands for the first.
    void StartMission(int missionIndex);
    // From inside another mission. Saving makes it the one that Continue starts.
    void GoTo(int missionIndex, bool isSave);
    void BackToStart();

    void GameTimeScale(float scale);
    bool IsMissionPass(int /*missionIndex*/) const { return false; }

    bool IsGameManagerInit() const { return m_IsGameManagerInit; }  // the data is ready
    bool IsUIRootInit() const { return m_IsUIRootInit; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Routine I_Init();
    void Init();
    void ServerBackInfo();

    bool m_IsGameManagerInit = false;
    bool m_IsUIRootInit = false;
};

}  // namespace lantern

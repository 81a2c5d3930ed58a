/*
 * Boots the game and moves it between the title and the missions. Awake sets up the boot object
 * and the SDK, and Start launches a routine that opens the bundles and then calls Init for the
 * saves. Update waits for both that data and a UIRoot before it initialises the UI, once. After
 * that StartMission, GoTo and BackToStart switch scenes through MissionManager and WindowManager,
 * with the saves loaded before a mission opens.
 */
#include "shell/game_manager.h"

#include <fmt/core.h>

#include "assets/asset_bundle_manager.h"
#include "core/boot_object.h"
#include "core/log.h"
#include "engine/base/time.h"
#include "engine/scene/schema.h"
#include "sdk/ksdk.h"
#include "sdk/tools.h"
#include "shell/missions/mission_manager.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/sound_manager.h"
#include "shell/ui/ui_root.h"
#include "shell/ui/window_manager.h"
#include "shell/windows/bag.h"
#include "shell/windows/bar.h"
#include "shell/windows/title.h"

namespace lantern {

namespace {

// The texts of the game are in the bundles, so this one cannot be in the player's language.
void QuitForBundle(const std::string& bundle) {
    const std::string message =
        fmt::format("The bundle \"{}\" is missing or damaged, so the game cannot start.", bundle);
    Log::e(message);
    // The quit waits in the alert's callback, so that the player can read the message first.
    K_SDK::Tools::ShowNativeAlert("The Ninth Lantern", message, "OK", {}, [] { App().Quit(EXIT_FAILURE); });
}

// The bag window is refreshed after the data is read, as it would otherwise show the previous
// list. There may be no bag window yet.
void LoadSavesFor(int missionIndex) {
    const Ref<Window_Bag> bag = Bag();
    GameDataManager::GetMissionDatas(missionIndex);
    if (bag) bag->ResetBagInfo();
}

}  // namespace

void GameManager::Describe(Schema<GameManager>& schema) {
    schema.Method("GameTimeScale", &GameManager::GameTimeScale).Method("BackToStart", &GameManager::BackToStart);
}

void GameManager::Awake() {
    SceneInstance::Awake();
    // MissionManager::Instance is hosted on the boot object, so this has to be set before anything
    // asks for that manager.
    BootObject::Set(GetNode());
    KSDK::Instance()->Init();
    App().runInBackground = true;
}

void GameManager::Start() {
    StartRoutine(I_Init());
}

Routine GameManager::I_Init() {
    co_await AssetBundleManager::Instance().Init();

    const std::vector<std::string> bundles = AssetBundleManager::AllBundleNames();
    // Shared with the callback, so the flag stays valid even if this routine is gone when loading
    // ends.
    const auto finished = std::make_shared<bool>(false);
    AssetBundleManager::Instance().LoadAssetBundleAsync(bundles, [finished] { *finished = true; });
    while (!*finished) co_await NextFrame();

    // A bundle that failed to open counts as finished.
    for (const std::string& bundle : bundles) {
        if (Kestrin::Asset::Asset::HasAb(bundle)) continue;
        // Leaving here skips Init, so m_IsGameManagerInit stays false and Update never starts the
        // UI.
        QuitForBundle(bundle);
        co_return;
    }
    Init();
}

void GameManager::Init() {
    GameDataManager::Init();
    // The same kind of key that GoTo writes on reaching a mission. Index 0 is marked at every
    // start, so the first mission counts as reached from the beginning.
    GameDataManager::SaveSetting("Mission0", "1");
    ServerBackInfo();
    m_IsGameManagerInit = true;
}

void GameManager::ServerBackInfo() {
    const std::int64_t now = Time::UnixSeconds();
    GameDataManager::SetServerTime(now);
    // Past this line is first-run work: the install time is stored once, and sound is switched on
    // once, so a later choice of the player is kept.
    if (GameDataManager::GetSetttingData("SaveInstallTime", false)) return;
    GameDataManager::SaveSetting("InstallTime", std::to_string(now));
    GameDataManager::SaveSetting("SaveInstallTime", "1");
    GameDataManager::SetIsOpenSound(true);
}

void GameManager::Update() {
    if (!m_IsGameManagerInit || m_IsUIRootInit || !UIRoot::Current()) return;
    // Set before the call, so that Init is not entered a second time.
    m_IsUIRootInit = true;
    UIRoot::Instance().Init();
}

// The saves come before OpenMission, because the mission reads its chapter from them as it opens.
void GameManager::StartMission(int missionIndex) {
    const MissionName mission = MissionAt(missionIndex);
    LoadSavesFor(static_cast<int>(mission));
    GameDataManager::SetLastMission(static_cast<int>(mission));

    WindowManager& windows = WindowManager::Instance();
    windows.CloseWindow(WindowName::Window_Start);
    windows.OpenWindow<Window_Bag>();
    windows.OpenWindow<Window_Common>();
    MissionManager::Instance().OpenMission(mission);
}

// GoTo(3, true) stores LastMission as 3, then "Mission3Finish" and "Mission3" as "1". With isSave
// false only "Mission3" is written. The number is the index of the mission being entered.
void GameManager::GoTo(int missionIndex, bool isSave) {
    const MissionName mission = MissionAt(missionIndex);
    const int index = static_cast<int>(mission);
    if (isSave) {
        GameDataManager::SetLastMission(index);
        GameDataManager::SaveSetting(fmt::format("Mission{}Finish", index), "1");
    }
    LoadSavesFor(index);
    MissionManager::Instance().OpenMission(mission);
    GameDataManager::SaveSetting(fmt::format("Mission{}", index), "1");
    // The title may not have been made yet, in which case there is nothing to refresh.
    if (const auto title = WindowManager::Instance().GetWindow<Window_Start>()) title->RefreshMission(index);
}

void GameManager::BackToStart() {
    UIRoot::Instance().ShowMissionMask(false);
    UIRoot::Instance().HideTop();
    MissionManager::Instance().CloseMissionNow();
    SoundManager::Instance().SetEffectLoop(false);

    WindowManager& windows = WindowManager::Instance();
    windows.CloseWindow(WindowName::Window_Bag);
    windows.CloseWindow(WindowName::Window_Common);
    windows.OpenWindow<Window_Start>();
}

// Sound pitch follows the time scale, so that slowed or hastened play sounds that way too.
void GameManager::GameTimeScale(float scale) {
    Time::SetScale(scale);
    SoundManager::Instance().SetPitch(scale);
}

}  // namespace lantern

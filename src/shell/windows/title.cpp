/*
 * Runs the title screen, from which the player starts or continues the game, wipes saves and
 * reaches the settings, the store and the links. Progress is kept in GameDataManager, and the
 * start button reads it to choose between going on and showing the game-over panel. Wiping a save
 * goes to both GameDataManager and MissionManager. On the very first run Start goes straight into
 * the game.
 */
#include "shell/windows/title.h"

#include "core/log_to_screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "platform/device.h"
#include "sdk/app_const.h"
#include "sdk/tools.h"
#include "shell/game_manager.h"
#include "shell/missions/mission_manager.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/extension.h"
#include "shell/ui/language_manager.h"
#include "shell/ui/sound_manager.h"
#include "shell/ui/ui_root.h"
#include "shell/windows/confirmation.h"
#include "shell/windows/settings.h"

namespace lantern {

namespace {

// Mission 2 is open when the setting "Mission2" is true; one never saved counts as locked.
bool IsMissionOpen(int missionIndex) {
    return GameDataManager::GetSetttingData("Mission" + std::to_string(missionIndex), false);
}

// Until "Mission1Finish" is set the game starts at mission 0, whatever LastMission says.
void Continue() {
    const bool leftFirstMission = GameDataManager::GetSetttingData("Mission1Finish", false);
    GameManager::Instance().StartMission(leftFirstMission ? GameDataManager::LastMission() : 0);
}

}  // namespace

void Window_Start::Describe(Schema<Window_Start>& schema) {
    schema.Extends<WindowBase>()
        .Field("m_MissionLock", &Window_Start::m_MissionLock)
        .Field("m_MissionLock1", &Window_Start::m_MissionLock1)
        .Field("m_BgTrans", &Window_Start::m_BgTrans)
        .Field("m_MaskTrans", &Window_Start::m_MaskTrans)
        .Field("m_MissionSelectPanel", &Window_Start::m_MissionSelectPanel)
        .Field("PanelGameOver", &Window_Start::PanelGameOver)
        .Field("DeleteText", &Window_Start::DeleteText)
        .Field("YesText", &Window_Start::YesText)
        .Field("NoText", &Window_Start::NoText)
        .Field("m_StartTiTle", &Window_Start::m_StartTiTle)
        .Field("StartTiTle", &Window_Start::StartTiTle)
        .Method("Btn_OpenMissionPanel", &Window_Start::Btn_OpenMissionPanel)
        .Method("Btn_DeleteInfos", &Window_Start::Btn_DeleteInfos)
        .Method("CloseDelete", &Window_Start::CloseDelete)
        .Method("Btn_CloseMissionPanel", &Window_Start::Btn_CloseMissionPanel)
        .Method("Btn_MissionNext", &Window_Start::Btn_MissionNext)
        .Method("Btn_MissionClick", &Window_Start::Btn_MissionClick)
        .Method("Btn_DeleteMissionInfo", &Window_Start::Btn_DeleteMissionInfo)
        .Method("Btn_Store", &Window_Start::Btn_Store)
        .Method("Btn_Like", &Window_Start::Btn_Like)
        .Method("Btn_MoreGame", &Window_Start::Btn_MoreGame)
        .Method("Btn_SettingClick", &Window_Start::Btn_SettingClick)
        .Method("Btn_Privacy", &Window_Start::Btn_Privacy)
        .Method("Btn_AddGold", &Window_Start::Btn_AddGold)
        .Method("Btn_OpenConsolo", &Window_Start::Btn_OpenConsolo)
        .Method("TTTT", &Window_Start::TTTT);
}

void Window_Start::Init(WindowName name) {
    WindowBase::Init(name);
    m_SelectIndex = static_cast<int>(MissionAt(GameDataManager::LastMission()));
    UIRoot::Instance().KeepFullScreenScale(m_BgTrans);
    UIRoot::Instance().KeepFullScreenScale(m_MaskTrans);
    SoundManager::Instance().PlayBGM(SoundName::bgm);
}

void Window_Start::Open() {
    WindowBase::Open();
    RefreshLanguage();
}

// The key is set once the first run has begun, so its absence marks a new player.
void Window_Start::Start() {
    if (GameDataManager::GetSetttingData("FirstGame", false)) return;
    Continue();
    GameDataManager::SaveSetting("FirstGame", "1");
}

void Window_Start::RefreshTiTle() {
    // The first picture is for Chinese and the second for all other languages, so StartTiTle needs
    // at least two.
    m_StartTiTle->SetSprite(StartTiTle[GameDataManager::Language() == LanguageManager::kChinese ? 0 : 1]);
    m_StartTiTle->SetNativeSize();
}

void Window_Start::RefreshLanguage() {
    RefreshTiTle();
    // The exchange stores the current language and returns the one before it, so the texts are
    // looked up just when it has changed.
    if (std::exchange(m_NowLanguage, GameDataManager::Language()) == GameDataManager::Language()) return;
    Extension::SetText(*DeleteText, TextID::DeleteSaveContent);
    Extension::SetText(*NoText, TextID::BtnCancel);
    Extension::SetText(*YesText, TextID::BtnYes);
}

void Window_Start::RefreshMission(int missionIndex) {
    m_SelectIndex = missionIndex;
    for (const Ref<Image>& lock : {m_MissionLock, m_MissionLock1}) {
        if (lock) lock->SetEnabled(!IsMissionOpen(missionIndex));
    }
}

void Window_Start::Btn_OpenMissionPanel() {
    SoundManager::Instance().PlayButtonEffect();
    // Once the ending is reached, the game doesn't go on from here; the panel is shown, and
    // Btn_DeleteInfos can start over.
    if (GameDataManager::HasEndGame()) return PanelGameOver->SetActive(true);
    Continue();
}

// Both the save and the manager are cleared before mission 0 starts, so that it doesn't begin on
// old progress.
void Window_Start::Btn_DeleteInfos() {
    GameDataManager::ResetProgress();
    MissionManager::Instance().ClearAll();
    CloseDelete();
    GameManager::Instance().StartMission(0);
}

void Window_Start::CloseDelete() {
    PanelGameOver->SetActive(false);
}

void Window_Start::Btn_CloseMissionPanel() {
    SoundManager::Instance().PlayButtonEffect();
    if (m_MissionSelectPanel) m_MissionSelectPanel->SetActive(false);
}

void Window_Start::Btn_MissionNext(int /*direction*/) {
    if (std::exchange(isMove, true)) return;
    SoundManager::Instance().PlayButtonEffect();
    RefreshMission(m_SelectIndex);
}

void Window_Start::Btn_MissionClick() {
    SoundManager::Instance().PlayButtonEffect();
    if (IsMissionOpen(m_SelectIndex)) GameManager::Instance().StartMission(GameDataManager::LastMission());
}

void Window_Start::Btn_DeleteMissionInfo() {
    SoundManager::Instance().PlayButtonEffect();
    Window_CW::Show().ShowDeleteSave(*this);
}

// Clears the saved data of the selected mission and stays on the title, whereas Btn_DeleteInfos
// resets the progress and starts again.
void Window_Start::DeleteSave() {
    GameDataManager::ClearMissionDatas(m_SelectIndex);
    MissionManager::Instance().ClearAll();
    GameDataManager::SetLastMission(-1);
}

void Window_Start::Btn_SettingClick() {
    SoundManager::Instance().PlayButtonEffect();
    Window_Setting::Show(false);
}

void Window_Start::Btn_Privacy() {
    OpenURL(AppConst::PrivacyUrl());
}

void Window_Start::Btn_AddGold() {
    // The count runs down by one a press and pays at 0. From 3, the third press adds the gold, and
    // later ones stop at the check for 0, which comes before the decrement so that they don't pay
    // again.
    if (!K_SDK::Tools::IsDev() || count == 0 || --count > 0) return;
    GameDataManager::AddGold(900);
    UIRoot::Instance().ShowFloatingText("添加金币900", true);
}

void Window_Start::Btn_OpenConsolo() {
    Node& bootObject = GameManager::Instance().GetNode();
    // The console sits on the game manager's node and is made once; later presses just turn its
    // window on again.
    if (auto* console = bootObject.GetComponent<LogToScreen>()) {
        console->m_DrawWindow = true;
    } else {
        bootObject.AddComponent<LogToScreen>();
    }
}

// Marks the ending as reached, so that the next press of Btn_OpenMissionPanel shows the panel.
void Window_Start::TTTT() {
    GameDataManager::SetHasEndGame(true);
}

}  // namespace lantern

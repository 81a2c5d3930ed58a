/*
 * Lets the player switch the sound and step through the languages, and passes the shared buttons
 * on to MenuButtons. Both settings live in GameDataManager; the window itself remembers just the
 * knob's tween and the language its texts were last filled for. Init has to build the tween before
 * a sound click can play it, and a change of language is carried on to the title window if there
 * is one.
 */
#include "shell/windows/settings.h"

#include "engine/scene/schema.h"
#include "engine/tween/node_tweens.h"
#include "shell/game_manager.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/extension.h"
#include "shell/ui/language_manager.h"
#include "shell/ui/sound_manager.h"
#include "shell/ui/ui_root.h"
#include "shell/ui/window_manager.h"
#include "shell/windows/title.h"

namespace lantern {

void Window_Setting::Describe(Schema<Window_Setting>& schema) {
    schema.Extends<WindowBase>()
        .Field("m_SoundTrigger", &Window_Setting::m_SoundTrigger)
        .Field("m_TitleText", &Window_Setting::m_TitleText)
        .Field("m_LanguageTitleText", &Window_Setting::m_LanguageTitleText)
        .Field("m_LanguageText", &Window_Setting::m_LanguageText)
        .Field("m_SoundTitleText", &Window_Setting::m_SoundTitleText)
        .Field("m_SoundText", &Window_Setting::m_SoundText)
        .Field("m_MaskTrans", &Window_Setting::m_MaskTrans)
        .Field("m_LanguageBgTrans", &Window_Setting::m_LanguageBgTrans)
        .Field("m_SoundBtnTrans", &Window_Setting::m_SoundBtnTrans)
        .Field("m_HorizontalGo", &Window_Setting::m_HorizontalGo)
        .Field("m_MoreGameGo", &Window_Setting::m_MoreGameGo)
        .Method("Btn_SoundClick", &Window_Setting::Btn_SoundClick)
        .Method("Btn_LanguageClick", &Window_Setting::Btn_LanguageClick)
        .Method("Btn_Like", &Window_Setting::Btn_Like)
        .Method("Btn_MoreGame", &Window_Setting::Btn_MoreGame)
        .Method("Btn_Store", &Window_Setting::Btn_Store)
        .Method("Btn_Home", &Window_Setting::Btn_Home);
}

void Window_Setting::Show(bool withHome) {
    // The row is set at every opening through here, so the choice of an earlier opening can't
    // linger.
    WindowManager::Instance().OpenWindow<Window_Setting>()->m_HorizontalGo->SetActive(withHome);
}

void Window_Setting::Init(WindowName name) {
    WindowBase::Init(name);
    UIRoot::Instance().KeepFullScreenSize(m_MaskTrans);

    // Btn_SoundClick blocks the trigger while the knob slides. The knob can come to rest at either
    // end, so both callbacks are needed to free it again.
    const auto settled = [this] { m_SoundTrigger->SetRaycastTarget(true); };
    // One tween serves both directions: forward to x = 55 for off, backwards for on. It must
    // outlive its completion to be played again, hence no auto-kill, and it is paused so that the
    // knob stays at "on" for now.
    m_SoundTweener = TweenAnchoredX(*m_SoundBtnTrans, 55, 0.25f)
                         .SetAutoKill(false)
                         .OnComplete(*this, settled)
                         .OnRewind(*this, settled)
                         .Pause();
    // With the sound saved as off, the knob starts at the far end without a slide.
    if (!GameDataManager::IsOpenSound()) m_SoundTweener.Complete();
    RefreshSoundText();
}

void Window_Setting::Open() {
    CoveringWindow::Open();
    RefreshLanguage();
}

void Window_Setting::RefreshSoundText() {
    m_SoundText->SetText(GameDataManager::IsOpenSound() ? "ON" : "OFF");
}

void Window_Setting::RefreshLanguage() {
    if (m_NowLanguage == GameDataManager::Language()) return;
    m_NowLanguage = GameDataManager::Language();
    Extension::SetText(*m_TitleText, TextID::SettingTitle);
    Extension::SetText(*m_LanguageTitleText, TextID::LanguageTitle);
    Extension::SetText(*m_SoundTitleText, TextID::SoundTitle);
    Extension::SetText(*m_LanguageText, TextID::Language);
    // The width is read after the new text is set; a text 120 wide gives a background of 170.
    m_LanguageBgTrans->SetSize({m_LanguageText->PreferredWidth() + 50, m_LanguageBgTrans->Size().y});
    if (const auto title = WindowManager::Instance().GetWindow<Window_Start>()) title->RefreshLanguage();
}

void Window_Setting::Btn_SoundClick() {
    SoundManager& sound = SoundManager::Instance();
    m_SoundTrigger->SetRaycastTarget(false);
    GameDataManager::SetIsOpenSound(!GameDataManager::IsOpenSound());
    if (GameDataManager::IsOpenSound()) {
        m_SoundTweener.PlayBackwards();
        sound.PlayBGM();
    } else {
        m_SoundTweener.PlayForward();
        sound.PauseBGM();
    }
    RefreshSoundText();
    sound.PlayButtonEffect();
}

void Window_Setting::Btn_LanguageClick() {
    SoundManager::Instance().PlayButtonEffect();
    // Languages are numbered from 1 and wrap around: with a count of 3, 1 goes to 2 and 3 goes
    // back to 1.
    GameDataManager::SetLanguage(GameDataManager::Language() % LanguageManager::kLanguageCount + 1);
    LanguageManager::Instance().GetLanguageInfo();
    RefreshLanguage();
}

void Window_Setting::Btn_Home() {
    SoundManager::Instance().PlayButtonEffect();
    GameManager::Instance().BackToStart();
    Close();
}

}  // namespace lantern

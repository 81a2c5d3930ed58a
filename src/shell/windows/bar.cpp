/*
 * Runs the bar that accompanies the missions. Each frame Update counts down to the next ambient
 * sound and the next hint of the guide's finger, writes the gold and answers presses with an
 * effect. The skip and reset buttons work through callbacks that are stored when a button is shown
 * and dropped when it is hidden, so a press without one does nothing more than click.
 */
#include "shell/windows/bar.h"

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/missions/mission_manager.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/guide.h"
#include "shell/ui/sound_manager.h"
#include "shell/ui/ui_root.h"
#include "shell/ui/window_manager.h"
#include "shell/windows/confirmation.h"
#include "shell/windows/hint_shop.h"
#include "shell/windows/settings.h"
#include "shell/windows/store.h"

namespace lantern {

namespace {

// Counts a timer down by this frame, and winds it up again when it has run out.
bool RunsOut(float& timer, float period) {
    // Whatever the timer overshoots is dropped: with 0.01 left and a frame of 0.02 it reaches
    // -0.01, reports true and starts again from the full period. At exactly 0 it has not yet run
    // out.
    timer -= Time::Delta();
    if (timer >= 0) return false;
    timer = period;
    return true;
}

}  // namespace

Ref<Window_Common> Bar() {
    return WindowManager::Instance().GetWindow<Window_Common>();
}

void Window_Common::Describe(Schema<Window_Common>& schema) {
    schema.Extends<WindowBase>()
        .Field("m_SkipImage", &Window_Common::m_SkipImage)
        .Field("m_SkipNeedGold", &Window_Common::m_SkipNeedGold)
        .Field("m_SkipText", &Window_Common::m_SkipText)
        .Field("m_ClickEffectTrans", &Window_Common::m_ClickEffectTrans)
        .Field("m_GoldCount", &Window_Common::m_GoldCount)
        .Field("m_ResetImage", &Window_Common::m_ResetImage)
        .Method("Btn_Help", &Window_Common::Btn_Help)
        .Method("Btn_Skip", &Window_Common::Btn_Skip)
        .Method("Btn_Reset", &Window_Common::Btn_Reset)
        .Method("Btn_Store", &Window_Common::Btn_Store)
        .Method("Btn_BackToStart", &Window_Common::Btn_BackToStart)
        .Method("Btn_PanelClose", &Window_Common::Btn_PanelClose)
        .Method("Btn_PopClose", &Window_Common::Btn_PopClose);
}

void Window_Common::Init(WindowName name) {
    WindowBase::Init(name);
    HideSkipBtn();
    HideResetBtn();

    // One sequence is built here and replayed for every click, which is why it must not be killed
    // when it ends. The spin takes 0.5 seconds, and the shrinking and fading start at 0.1 and last
    // 0.4, so all three finish together.
    Node& effect = *m_ClickEffectTrans;
    m_ClickTweener = Tween::Sequence(effect)
                         .SetAutoKill(false)
                         .Insert(0, TweenRotation(effect, -360, 0.5f, Turn::Exact).SetEase(Ease::Linear))
                         .Insert(0.1f, TweenScale(effect, Vec2(0), 0.4f))
                         .Insert(0.1f, TweenAlpha(*Ref(effect.GetComponent<Image>()), 0, 0.4f));
    // Jumps to the end, where scale and alpha are 0, so the effect is invisible until the first
    // click.
    m_ClickTweener.Complete();
}

void Window_Common::ShowSkipBtn(int skipNum, Action skipCallBack) {
    // The number is kept as well as shown, because Btn_Skip passes it on to the confirmation.
    m_SkipNum = skipNum;
    m_SkipCallBack = std::move(skipCallBack);
    m_SkipText->SetText(std::to_string(skipNum));
    SetSkipShown(true);
}

void Window_Common::HideSkipBtn() {
    m_SkipCallBack = nullptr;
    SetSkipShown(false);
}

void Window_Common::SetSkipShown(bool shown) {
    m_SkipImage->GetNode().SetActive(shown);
    m_SkipNeedGold->GetNode().SetActive(shown);
    m_SkipText->GetNode().SetActive(shown);
}

void Window_Common::ShowResetBtn(Action resetCallBack) {
    m_ResetCallBack = std::move(resetCallBack);
    m_ResetImage->GetNode().SetActive(true);
}

void Window_Common::HideResetBtn() {
    m_ResetCallBack = nullptr;
    m_ResetImage->GetNode().SetActive(false);
}

void Window_Common::RefreshName(const MissionBase& mission) {
    m_MissionNameID = EnumName(mission.GetMissionName());
}

void Window_Common::Btn_Help() {
    SoundManager::Instance().PlayButtonEffect();
    WindowManager::Instance().OpenWindow<Window_AlreadyBuyTip>();
    // Puts away the finger that WatchIdleness may have brought up, now that the player has acted.
    Guide::Instance().HideFinger();
}

void Window_Common::Btn_Skip() {
    SoundManager::Instance().PlayButtonEffect();
    // The callback isn't run here but handed to the confirmation window together with the number.
    if (m_SkipCallBack) Window_CW::Show().ShowSkipConfirm(m_SkipNum, m_SkipCallBack);
}

void Window_Common::Btn_Reset() {
    SoundManager::Instance().PlayButtonEffect();
    // Runs a copy, since the callback may itself hide or renew the reset button and so replace the
    // member while it is still running.
    if (const Action reset = m_ResetCallBack) reset();
}

void Window_Common::Btn_Store() {
    SoundManager::Instance().PlayButtonEffect();
    WindowManager::Instance().OpenWindow<Window_Store>();
    Guide::Instance().HideFinger();
}

void Window_Common::Btn_BackToStart() {
    SoundManager::Instance().PlayButtonEffect();
    Window_Setting::Show(true);
    Guide::Instance().HideFinger();
}

void Window_Common::Btn_PanelClose() {
    SoundManager::Instance().PlayButtonEffect();
    MissionManager::Instance().ClosePanel();
}

void Window_Common::Btn_PopClose() {
    SoundManager::Instance().PlayButtonEffect();
    MissionManager::Instance().ClosePop();
}

void Window_Common::Update() {
    if (RunsOut(soundTimer, kAmbienceSeconds)) SoundManager::Instance().PlayEffect(SoundName::randomMusic);
    WatchIdleness();
    // Read afresh every frame, so code that changes the gold needn't tell the bar.
    m_GoldCount->SetText(std::to_string(GameDataManager::Gold()));
    if (Input::PointerWasPressed()) ShowClickEffect();
}

void Window_Common::WatchIdleness() {
    // No finger appears until the HasGuide setting is stored as true; a missing one counts as
    // false.
    if (!GameDataManager::GetSetttingData("HasGuide", false)) return;
    // SaveTime works as a one-time signal: it winds the idle timer up to the full period and is
    // then lowered, so that the countdown can go on in the next frame.
    if (GameDataManager::SaveTime()) {
        fingerTimer = kIdleSeconds;
        GameDataManager::SetSaveTime(false);
    } else if (!GameDataManager::OtherOpen() && RunsOut(fingerTimer, kIdleSeconds)) {
        Guide::Instance().TipFinger(400, 250);
    }
}

void Window_Common::ShowClickEffect() {
    const Vec2 point = Input::PointerPosition();
    // A press that hits something on the canvas gets no effect; only one on empty ground does.
    if (!UIRoot::Instance().GetCanvas().Raycast(point).empty()) return;
    m_ClickEffectTrans->SetWorldPosition(point);
    // Starts over even if the effect of the previous press is still playing, after it has been
    // moved to the new point.
    m_ClickTweener.Restart();
}

}  // namespace lantern

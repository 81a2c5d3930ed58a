/*
 * Runs the layers shared by the whole canvas: the loading cover, the floating message, the
 * caption, the pop-up panel and the nodes kept at full-screen size. Init starts the managers, fits
 * the screen, builds the tweens once and then opens the first window; later calls restart, rewind
 * or reverse those tweens instead of making new ones. Loading and the black fade write to the same
 * cover image, so their methods go through TakeCover before they touch it.
 */
#include "shell/ui/ui_root.h"

#include <fmt/core.h>

#include "core/log.h"
#include "core/timers/coroutine_manager.h"
#include "engine/application.h"
#include "engine/render/fonts.h"
#include "engine/scene/schema.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_tweens.h"
#include "shell/missions/mission_manager.h"
#include "shell/ui/extension.h"
#include "shell/ui/guide.h"
#include "shell/ui/language_manager.h"
#include "shell/ui/sound_manager.h"
#include "shell/ui/window_manager.h"
#include "shell/windows/title.h"

namespace lantern {

namespace {

constexpr float kWidestPicture = 1420;
constexpr Vec2 kFloatingMargin{50, 50};
constexpr Vec2 kCaptionMargin{72, 20};
constexpr Vec2 kFrameMargin{95, 99};

Tween Kept(const Tween& tween) {
    // Without auto-kill a finished tween can be played again, and the pause keeps it from starting
    // while it is being built.
    return tween.SetAutoKill(false).Pause();
}

// The text wraps at the width of its own node.
void FitAround(Image& background, const Text& text, Vec2 margin) {
    const TextLayout lines(App().Slot<Fonts>(), text.GetText(),
                           {.fontSize = text.FontSize(), .alignment = TextAnchor::MiddleCenter},
                           {text.GetNode().Size().x, 0});
    background.GetNode().SetSize(Vec2(lines.Size().x, text.PreferredHeight()) + margin);
}

// From black, whatever the cover looks like when it first plays.
Tween FadeFromBlack(Image& cover, float seconds) {
    return Tween(cover, seconds, [&cover]() -> Tween::Show {
        // Progress 0 is solid black and progress 1 is clear, so 0.25 gives an alpha of 0.75.
        // Played backwards it darkens the screen, which ShowBlack relies on.
        return [&cover](float progress) { cover.SetColor(kBlack.WithAlpha(1 - progress)); };
    });
}

}  // namespace

void UIRoot::Describe(Schema<UIRoot>& schema) {
    schema.Field("m_Picture", &UIRoot::m_Picture)
        .Field("m_LoadingBg", &UIRoot::m_LoadingBg)
        .Field("m_LoadingSign", &UIRoot::m_LoadingSign)
        .Field("m_FloatingBg", &UIRoot::m_FloatingBg)
        .Field("m_FloatingText", &UIRoot::m_FloatingText)
        .Field("m_TopMaskBg", &UIRoot::m_TopMaskBg)
        .Field("m_TopText", &UIRoot::m_TopText)
        .Field("m_MissionPanel", &UIRoot::m_MissionPanel)
        .Field("m_PopPanel", &UIRoot::m_PopPanel)
        .Field("m_WindowPanels", &UIRoot::m_WindowPanels)
        .Field("m_PopCloseMask", &UIRoot::m_PopCloseMask)
        .Field("m_PopFg", &UIRoot::m_PopFg)
        .Field("m_PopScaleTrans", &UIRoot::m_PopScaleTrans)
        .Field("m_AllMaskImage", &UIRoot::m_AllMaskImage)
        .Field("m_Guide", &UIRoot::m_Guide)
        .Method("Btn_ClosePop", &UIRoot::Btn_ClosePop);
}

void UIRoot::Awake() {
    SceneInstance::Awake();
    m_Canvas = GetComponent<Canvas>();
}

void UIRoot::Init() {
    WindowManager::Instance().Init();
    MissionManager::Instance().Init();
    SoundManager::Instance().Init();
    LanguageManager::Instance().Init();

    m_PopCutOutMask = m_PopPanel->GetComponent<RectClip>();
    // Comes before the KeepFullScreenSize calls below, which size their nodes from m_Fit.
    FitScreen();
    Log::i(fmt::format("屏幕宽度:{}", Screen::PixelSize().x));
    Log::i(fmt::format("屏幕高度:{}", Screen::PixelSize().y));
    Log::i(fmt::format("屏幕宽高比:{}", m_Fit.aspect));

    BuildTweens();
    m_LoadingBg->SetEnabled(true);
    KeepFullScreenSize(m_LoadingBg->GetNode());
    KeepFullScreenSize(m_PopCloseMask->GetNode());

    WindowManager::Instance().OpenWindow<Window_Start>();
    m_Guide->Init();
    // A message asked for before the tweens were built was only put into the text; it is shown
    // now.
    if (m_FloatingWaits) ShowFloatingText(std::string(m_FloatingText->GetText()), true);
}

void UIRoot::BuildTweens() {
    const auto hideSign = [this] { m_LoadingSign->SetEnabled(false); };
    // The sign shows only while it turns: playing enables it, and pausing or completing hides it.
    m_LoadingSignTweener = Kept(TweenRotation(m_LoadingSign->GetNode(), -360, 2, Turn::By))
                               .SetEase(Ease::Linear)
                               .OnPlay(*this, [this] { m_LoadingSign->SetEnabled(true); })
                               .OnPause(*this, hideSign)
                               .OnComplete(*this, hideSign);

    constexpr float kFloatingSeconds = 3;
    // All three parts start at 0, so the message rises and fades at the same time.
    m_FloatingTweener = Kept(Tween::Sequence(*this))
                            .Insert(0, TweenLocalY(m_FloatingBg->GetNode(), 200, kFloatingSeconds))
                            .Insert(0, TweenAlpha(*m_FloatingBg, 0, kFloatingSeconds).SetEase(Ease::InCubic))
                            .Insert(0, TweenAlpha(*m_FloatingText, 0, kFloatingSeconds).SetEase(Ease::InCubic));

    m_CloseLoadingTweener = Kept(FadeFromBlack(*m_LoadingBg, 2));
    m_CloseBlackTweener = Kept(FadeFromBlack(*m_LoadingBg, 0.5f));
    // Puts the black fade at its clear end, from which ShowBlack can play it backwards.
    m_CloseBlackTweener.Complete();
    m_PopScaleTweener = Kept(TweenScale(*m_PopScaleTrans, Vec2(1), 0.3f)).SetEase(Ease::OutBack);
}

void UIRoot::FitScreen() {
    auto& scaler = *Ref(GetComponent<CanvasScaler>());
    m_Fit = ScreenFit::Apply(scaler);
    // On a wide screen the picture stops growing at kWidestPicture, while its height stays that of
    // the reference.
    m_Picture->SetSize({std::min(m_Fit.fullScreenSize.x, kWidestPicture), scaler.ReferenceResolution().y});
    ApplyFit();
}

void UIRoot::ApplyFit() {
    for (const auto& node : m_FullSized) {
        // A registered node may be gone by the time the screen is fitted again.
        if (!node) continue;
        node->SetAnchors(Vec2(0.5f), Vec2(0.5f));
        node->SetSize(m_Fit.fullScreenSize);
    }
    for (const auto& node : m_FullScaled) {
        if (node) node->SetScale(Vec2(m_Fit.fullScreenScale));
    }
}

void UIRoot::KeepFullScreenSize(const Ref<Node>& node) {
    // Remembered as well as sized now, so that a later fit reaches it too.
    m_FullSized.push_back(node);
    ApplyFit();
}

void UIRoot::KeepFullScreenScale(const Ref<Node>& node) {
    m_FullScaled.push_back(node);
    ApplyFit();
}

void UIRoot::ShowFloatingText(TextID textId, bool restart) {
    ShowFloatingText(LanguageManager::Instance().GetText(textId), restart);
}

void UIRoot::ShowFloatingText(const std::string& text, bool restart) {
    m_FloatingText->SetText(text);
    FitAround(*m_FloatingBg, *m_FloatingText, kFloatingMargin);
    // Without a restart only the text and its background change; a message already on screen goes
    // on with its motion.
    if (!restart) return;
    // Before BuildTweens there is no live tween to play, so the background stays hidden and Init
    // shows the message later.
    m_FloatingWaits = !m_FloatingTweener.IsAlive();
    m_FloatingBg->GetNode().SetActive(!m_FloatingWaits);
    m_FloatingTweener.Restart();
}

void UIRoot::ShowTop(const std::string& id) {
    ShowCaption(id, 3);
}

void UIRoot::ShowTopItem(const std::string& id) {
    ShowCaption(id, 1.5f);
}

void UIRoot::ShowCaption(const std::string& id, float seconds) {
    Extension::SetText(*m_TopText, id);
    FitAround(*m_TopMaskBg, *m_TopText, kCaptionMargin);
    m_TopMaskBg->GetNode().SetActive(true);
    CoroutineManager::Instance().AddCoroutine("FloatingText",
                                              CoroutineManager::Delay(seconds, Guarded(*this, [this] { HideTop(); })));
}

void UIRoot::HideTop() {
    m_TopMaskBg->GetNode().SetActive(false);
}

// Two fades share the cover, and only the one asked for last may move it.
void UIRoot::TakeCover(bool blocksInput) {
    m_CloseLoadingTweener.Pause();
    m_CloseBlackTweener.Pause();
    // The cover isn't disabled when it turns clear, so this flag is what decides whether it
    // catches taps.
    m_LoadingBg->SetRaycastTarget(blocksInput);
}

void UIRoot::ShowCover(float alpha) {
    TakeCover(true);
    // Has to come before the colour is set, because moving the fade to its clear end writes to the
    // same image.
    m_CloseBlackTweener.Complete(false);
    m_LoadingBg->SetColor(kBlack.WithAlpha(alpha));
    m_LoadingSignTweener.Restart();
}

void UIRoot::ShowLoading(bool /*showLoadIcon*/) {
    ShowCover(1);
}

void UIRoot::ShowTransLoading() {
    ShowCover(0.4f);
}

void UIRoot::CloseLoading(bool fade) {
    m_LoadingSignTweener.Pause();
    TakeCover(false);
    // Restarts from solid black, even after the half-clear cover of ShowTransLoading.
    if (fade) return m_CloseLoadingTweener.Restart();
    m_LoadingBg->SetAlpha(0);
}

void UIRoot::ShowBlack(bool rightNow, Action finishCallBack) {
    TakeCover(true);
    // Drops the callback of an earlier ShowBlack before the calls below can bring the tween back
    // to its start.
    m_CloseBlackTweener.OnRewind(*this, {});
    if (rightNow) m_CloseBlackTweener.Rewind();
    // Runs from wherever the fade stands: from the clear end it takes half a second, from halfway
    // a quarter. At the start there is nothing to play, so the code below sets black and calls
    // back at once.
    if (m_CloseBlackTweener.PlayBackwards().IsPlaying()) {
        m_CloseBlackTweener.OnRewind(*this, std::move(finishCallBack));
        return;
    }
    // Needed even with the tween at its start, since ShowCover or CloseLoading may have changed
    // the image without it.
    m_LoadingBg->SetColor(kBlack);
    if (finishCallBack) finishCallBack();
}

void UIRoot::HideBlack(bool rightNow, Action finishCallBack) {
    TakeCover(false);
    // Jumping to the clear end leaves PlayForward nothing to play, so the callback runs at once
    // below.
    if (rightNow) m_CloseBlackTweener.Complete(false);
    if (m_CloseBlackTweener.PlayForward().IsPlaying()) {
        m_CloseBlackTweener.OnComplete(*this, std::move(finishCallBack));
        return;
    }
    // The cover may still hold a colour that ShowCover gave it, which this tween doesn't know of.
    m_LoadingBg->SetAlpha(0);
    if (finishCallBack) finishCallBack();
}

void UIRoot::ShowPops(bool maskEnable, Vec2 size) {
    Node& backdrop = m_PopCloseMask->GetNode();
    // A pop-up that follows another while the backdrop is still open changes the size without
    // repeating the scaling.
    if (!backdrop.IsActiveSelf()) {
        backdrop.SetActive(true);
        m_PopScaleTweener.Restart();
    }
    m_PopFg->SetEnabled(maskEnable);
    m_PopCutOutMask->SetEnabled(maskEnable);
    // Without the mask the size is ignored, and the panel keeps the one it had.
    if (!maskEnable) return;
    m_PopPanel->SetSize(size);
    // The frame is larger than the panel by a fixed margin: 800 by 600 gives 895 by 699.
    m_PopFg->GetNode().SetSize(size + kFrameMargin);
}

void UIRoot::HidePops() {
    m_PopCloseMask->GetNode().SetActive(false);
    // Returns the panel to its starting scale, ready for the next opening.
    m_PopScaleTweener.Rewind();
}

void UIRoot::Btn_ClosePop() {
    SoundManager::Instance().PlayButtonEffect();
    // The button doesn't call HidePops itself; closing goes through MissionManager.
    MissionManager::Instance().ClosePop();
}

void UIRoot::ShowMissionMask(bool shown) {
    m_AllMaskImage->SetEnabled(shown);
}

}  // namespace lantern

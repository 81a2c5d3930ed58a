#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "shell/ui/window_base.h"

namespace lantern {

class Image;
class MissionBase;
class Text;

// The bar along the top of a mission: gold, hints, store and settings, and the open puzzle's skip and reset.
class Window_Common : public WindowBase {
public:
    static constexpr WindowName kName = WindowName::Window_Common;

    static void Describe(Schema<Window_Common>& schema);

    void Init(WindowName name) override;

    // The skip runs once the player has agreed to its price.
    void ShowSkipBtn(int skipNum, Action skipCallBack);
    void HideSkipBtn();
    void ShowResetBtn(Action resetCallBack);
    void HideResetBtn();

    void RefreshName(const MissionBase& mission);
    void RefreshLanguageText() {}

    void Btn_Help();
    void Btn_Skip();
    void Btn_Reset();
    void Btn_Store();
    void Btn_BackToStart();  // opens the settings
    void Btn_PanelClose();
    void Btn_PopClose();

    void Update() override;

private:
    static constexpr float kAmbienceSeconds = 60;
    static constexpr float kIdleSeconds = 30;

    void SetSkipShown(bool shown);
    void WatchIdleness();
    void ShowClickEffect();

    // The images and the text of skip and reset are shown and hidden with their nodes.
    Ref<Image> m_SkipImage;
    Ref<Image> m_SkipNeedGold;
    Ref<Text> m_SkipText;
    Ref<Node> m_ClickEffectTrans;
    Tween m_ClickTweener;
    std::string m_MissionNameID;
    Action m_SkipCallBack;
    int m_SkipNum = 0;
    Ref<Text> m_GoldCount;
    Ref<Image> m_ResetImage;
    Action m_ResetCallBack;
    float soundTimer = kAmbienceSeconds;
    float fingerTimer = kIdleSeconds;
};

// The bar, shown or hidden, from the first mission on: `Bar()->HideSkipBtn()`.
Ref<Window_Common> Bar();

}  // namespace lantern

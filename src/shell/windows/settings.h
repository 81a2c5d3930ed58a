#pragma once

#include "engine/tween/tween.h"
#include "shell/ui/window_base.h"
#include "shell/windows/menu_buttons.h"

namespace lantern {

class Image;
class Text;

// Sound, language, the maker's links and, within a mission, the way home to the title.
class Window_Setting : public CoveringWindow {
public:
    static constexpr WindowName kName = WindowName::Window_Setting;

    static void Describe(Schema<Window_Setting>& schema);

    // Opens it, with or without the row of the home button.
    static void Show(bool withHome);

    void Init(WindowName name) override;
    void Open() override;
    void RefreshLanguage();

    void Btn_SoundClick();
    void Btn_LanguageClick();
    void Btn_Like() { MenuButtons::Like(); }
    void Btn_MoreGame() { MenuButtons::MoreGame(); }
    void Btn_Store() { MenuButtons::Store(); }
    void Btn_Home();

private:
    void RefreshSoundText();

    Ref<Image> m_SoundTrigger;
    Ref<Text> m_TitleText;
    Ref<Text> m_LanguageTitleText;
    Ref<Text> m_LanguageText;
    Ref<Text> m_SoundTitleText;
    Ref<Text> m_SoundText;
    Ref<Node> m_MaskTrans;
    Ref<Node> m_LanguageBgTrans;
    Ref<Node> m_SoundBtnTrans;  // the knob, which the template puts at "on"; "off" is at x = 55
    Ref<Node> m_HorizontalGo;
    Ref<Node> m_MoreGameGo;
    int m_NowLanguage = 0;
    Tween m_SoundTweener;
};

}  // namespace lantern

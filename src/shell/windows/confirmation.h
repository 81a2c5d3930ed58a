#pragma once

#include <optional>
#include <string>

#include "shell/ui/text_id.h"
#include "shell/ui/window_base.h"

namespace lantern {

class Text;
class Window_Start;

// The one window for questions and messages; all gold that is spent on a skip or won passes through it.
class Window_CW : public WindowBase {
public:
    static constexpr WindowName kName = WindowName::Window_CW;

    static void Describe(Schema<Window_CW>& schema);

    // Opens it, for one of the calls below to fill.
    static Window_CW& Show();

    void Init(WindowName name) override;

    // On yes these run the callback, and then take the price.
    void ShowSkipConfirm(int consumeNum, Action yesCallback);
    void ShowUseGoldConfirm(int consumeNum, Action yesCallback);
    void ShowGoldNotEnough();

    void ShowRewardGold(int num);  // pays it at once
    void ShowADConfirm(int num);
    void ShowAppraiseConfirm(int num);
    void ShowAdEnough();
    void ShowAdNotReady();

    void ShowDeleteSave(Window_Start& title);
    void ShowConnectionFailed();
    void ShowCongratulation(Action selectFinishCallBack);
    void ShowResetConfirm(const Action& yesCallback);  // asks nothing

    // The window closes first, so that the answer may open it again. The OK button counts as yes.
    void Btn_CWYes() { Answer(m_YesCallback); }
    void Btn_CWCancel() { Answer(m_CancelCallback); }

private:
    void Tell(std::optional<TextID> title, const std::string& content);
    void Ask(std::optional<TextID> title, const std::string& content, Action yes);
    void Answer(Action action);

    Ref<Text> m_CWTitleText;
    Ref<Text> m_CWContent;
    Ref<Text> m_CWOKText;
    Ref<Text> m_CWYesText;
    Ref<Text> m_CWNoText;
    Ref<Node> m_CWYNGo;
    Ref<Node> m_CWOkGo;
    Ref<Node> m_MaskTrans;
    Action m_YesCallback;
    Action m_CancelCallback;
};

}  // namespace lantern

/*
 * Puts up the question with its two button texts, and sends the player back to the title when it
 * closes. The rating button opens the link and then takes the same way out through Close.
 */
#include "shell/windows/rating.h"

#include "engine/scene/schema.h"
#include "platform/device.h"
#include "sdk/app_const.h"
#include "shell/game_manager.h"
#include "shell/ui/extension.h"
#include "shell/ui/ui_root.h"
#include "shell/ui/window_manager.h"

namespace lantern {

void Window_Aprise::Describe(Schema<Window_Aprise>& schema) {
    schema.Extends<WindowBase>()
        .Field("m_ContentText", &Window_Aprise::m_ContentText)
        .Field("m_ApriseText", &Window_Aprise::m_ApriseText)
        .Field("m_CancelText", &Window_Aprise::m_CancelText)
        .Field("m_MaskTrans", &Window_Aprise::m_MaskTrans)
        .Method("Btn_Aprise", &Window_Aprise::Btn_Aprise);
}

void Window_Aprise::Init(WindowName name) {
    WindowBase::Init(name);
    UIRoot::Instance().KeepFullScreenSize(m_MaskTrans);
    Extension::SetText(*m_ApriseText, TextID::BtnAppraise);
    Extension::SetText(*m_CancelText, TextID::BtnCancel);
    Extension::SetText(*m_ContentText, "2049");
    UIRoot::Instance().HideBlack(true);
}

// Closing the base alone would leave the chat window open and the game where it was, so both are
// dealt with here.
void Window_Aprise::Close() {
    WindowBase::Close();
    WindowManager::Instance().CloseWindow(WindowName::Window_Chat);
    GameManager::Instance().BackToStart();
}

void Window_Aprise::Btn_Aprise() {
    OpenURL(AppConst::LikeUrl());
    Close();
}

}  // namespace lantern

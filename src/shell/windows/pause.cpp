/*
 * Keeps a background at full-screen size and answers a press on the advertisement with the click
 * sound and a link to another game.
 */
#include "shell/windows/pause.h"

#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "platform/device.h"
#include "sdk/app_const.h"
#include "shell/ui/sound_manager.h"
#include "shell/ui/ui_root.h"

namespace lantern {

void Window_Pause::Describe(Schema<Window_Pause>& schema) {
    schema.Extends<WindowBase>()
        .Field("m_MaskImage", &Window_Pause::m_MaskImage)
        .Field("m_BgTrans", &Window_Pause::m_BgTrans)
        .Method("Btn_AdClick", &Window_Pause::Btn_AdClick);
}

void Window_Pause::Init(WindowName name) {
    WindowBase::Init(name);
    UIRoot::Instance().KeepFullScreenSize(m_BgTrans);
}

// The mask is enabled anew at each opening, whatever state it was left in.
void Window_Pause::Open() {
    WindowBase::Open();
    m_MaskImage->SetEnabled(true);
}

void Window_Pause::Btn_AdClick() {
    SoundManager::Instance().PlayButtonEffect();
    OpenURL(AppConst::OtherGameUrl());
}

}  // namespace lantern

/*
 * Plays the click sound and then opens a link or the store, so that the windows with these buttons
 * need only a one-line call and hold no state for them.
 */
#include "shell/windows/menu_buttons.h"

#include "platform/device.h"
#include "sdk/ads/ad_const.h"
#include "shell/ui/sound_manager.h"
#include "shell/ui/window_manager.h"
#include "shell/windows/store.h"

namespace lantern {

void MenuButtons::Like() {
    SoundManager::Instance().PlayButtonEffect();
    OpenURL(AdConst::LikeUrl());
}

void MenuButtons::MoreGame() {
    SoundManager::Instance().PlayButtonEffect();
    OpenURL(AdConst::MoreGameUrl());
}

void MenuButtons::Store() {
    SoundManager::Instance().PlayButtonEffect();
    WindowManager::Instance().OpenWindow<Window_Store>();
}

}  // namespace lantern

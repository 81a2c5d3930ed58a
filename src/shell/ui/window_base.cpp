/*
 * Shows and hides a window by switching its node on and off. A covering window also keeps up the
 * GameDataManager flag that tells the rest of the game that the mission is covered.
 */
#include "shell/ui/window_base.h"

#include "engine/scene/schema.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/sound_manager.h"
#include "shell/ui/window_manager.h"

namespace lantern {

void WindowBase::Describe(Schema<WindowBase>& schema) {
    schema.Field("m_Depth", &WindowBase::m_Depth).Method("Btn_CloseWindow", &WindowBase::Btn_CloseWindow);
}

void WindowBase::Open() {
    GetNode().SetActive(true);
    GetNode().SetAsLastSibling();
}

void WindowBase::Close() {
    GetNode().SetActive(false);
}

void WindowBase::Btn_CloseWindow() {
    SoundManager::Instance().PlayButtonEffect();
    Close();
}

void CoveringWindow::Open() {
    WindowBase::Open();
    GameDataManager::SetOtherOpen(true);
}

void CoveringWindow::Close() {
    WindowBase::Close();
    // Asked only after this window is hidden, or it would count itself. With two covering windows
    // up, closing one leaves the flag set.
    GameDataManager::SetOtherOpen(WindowManager::Instance().IsAnyOpen<CoveringWindow>());
}

}  // namespace lantern

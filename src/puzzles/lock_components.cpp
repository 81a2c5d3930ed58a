/*
 * Ties a lock to the shell around it, through buttons on the window bar and dialogue that follows
 * its opening. OnEnable starts a routine that waits for the progress key, if one is set, and then
 * calls the subclass's Show; OnDisable calls its Hide. The chat component waits in the same way,
 * but for the lock itself to open.
 */
#include "puzzles/lock_components.h"

#include "engine/scene/schema.h"
#include "shell/saves/game_data_manager.h"
#include "shell/windows/bar.h"
#include "shell/windows/chat.h"

namespace lantern {

void LockBarButton::Describe(Schema<LockBarButton>& schema) {
    schema.Field("m_Lock", &LockBarButton::m_Lock).Field("m_NeedPreOperation", &LockBarButton::m_NeedPreOperation);
}

void LockBarButton::OnEnable() {
    if (m_Lock->InPlay())
        StartRoutine(ShowWhenDue());
    else
        SetEnabled(false);
}

// Until the progress key is saved, ShowWhenDue has put up no button, so there is none to take
// down.
void LockBarButton::OnDisable() {
    // As the game ends, the lock or the bar may go first.
    if (!m_Lock || !m_Lock->InPlay() || !IsDue()) return;
    if (const Ref<Window_Common> bar = Bar()) Hide(*bar);
}

bool LockBarButton::IsDue() const {
    return m_NeedPreOperation.empty() || GameDataManager::GetOpreationData(m_NeedPreOperation);
}

Routine LockBarButton::ShowWhenDue() {
    co_await Until([this] { return IsDue(); });
    // The wait can be long, so the lock may have left play since OnEnable looked.
    if (m_Lock->InPlay()) Show(*Bar());
}

void ComponentSkip::Describe(Schema<ComponentSkip>& schema) {
    schema.Extends<LockBarButton>().Field("m_Num", &ComponentSkip::m_Num);
}

void ComponentSkip::Show(Window_Common& bar) {
    bar.ShowSkipBtn(m_Num, Guarded(*this, [this] { m_Lock->Skip(); }));
}

void ComponentSkip::Hide(Window_Common& bar) {
    bar.HideSkipBtn();
}

void ComponentReset::Show(Window_Common& bar) {
    bar.ShowResetBtn(Guarded(*this, [this] { m_Lock->LockReset(); }));
}

void ComponentReset::Hide(Window_Common& bar) {
    bar.HideResetBtn();
}

void ComponentLockChat::Describe(Schema<ComponentLockChat>& schema) {
    schema.Field("m_Lock", &ComponentLockChat::m_Lock)
        .Field("m_ParagraphId", &ComponentLockChat::m_ParagraphId, "paragraph");
}

void ComponentLockChat::OnEnable() {
    // A lock found open is passed over in silence, so enabling the node again does not repeat the
    // paragraph.
    if (m_Lock->LockOpend())
        SetEnabled(false);
    else
        StartRoutine(SpeakWhenOpen());
}

Routine ComponentLockChat::SpeakWhenOpen() {
    co_await Until([this] { return m_Lock->LockOpend(); });
    PlayDialogue(m_ParagraphId);
    SetEnabled(false);
}

}  // namespace lantern

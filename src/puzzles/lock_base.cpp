/*
 * Takes a lock from its saved state to its opening. Init looks up m_OpreationName: a solved lock
 * is shown solved with its triggers off, and an unsolved one has them hooked to Btn_TriggerClick.
 * When a kind finds its answer met it calls LockOpen, or BeginOpening first if the opening is to
 * wait. Both m_Opening and m_LockOpend end the play, but only m_LockOpend means solved.
 */
#include "puzzles/lock_base.h"

#include "core/timers/coroutine_manager.h"
#include "engine/base/platform_log.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "puzzles/progress.h"
#include "sdk/ads/ad_manager.h"
#include "shell/missions/mission_manager.h"
#include "shell/saves/game_data_manager.h"
#include "shell/windows/bar.h"

namespace lantern {

void LockBase::Describe(Schema<LockBase>& schema) {
    schema.Extends<BagPopBase>()
        .Extends<SceneChange>()
        .Field("m_OpreationName", &LockBase::m_OpreationName)
        .Field("m_CompleteClose", &LockBase::m_CompleteClose)
        .Field("m_DeleteItemNames", &LockBase::m_DeleteItemNames, "item")
        .Field("m_TipIndex", &LockBase::m_TipIndex)
        .Field("m_Triggers", &LockBase::m_Triggers)
        .Method("LockOpen", &LockBase::LockOpen)
        .Method("LockReset", &LockBase::LockReset);
}

void LockBase::Init(const std::vector<std::string>& parameters) {
    if (GameDataManager::GetOpreationData(m_OpreationName))
        OpenInit();
    else
        CloseInit();
    BagPopBase::Init(parameters);
}

void LockBase::Open() {
    BagPopBase::Open();
    if (HasBanner()) AdManager::Instance()->ShowBannerAd();
}

void LockBase::Close() {
    BagPopBase::Close();
    if (HasBanner()) AdManager::Instance()->HideBannerAd();
}

void LockBase::OpenInit() {
    ShowSolved();
    SetTakesTaps(m_Triggers, false);
    JumpToDone();
    // Set directly and not through LockOpen, which would save, raise the progress and take the
    // items again.
    m_LockOpend = true;
}

void LockBase::CloseInit() {
    PlatformLog::Info("====LockBase CloseInit====" + Name());
    for (int index = 0; index < std::ssize(m_Triggers); ++index)
        Hook(*m_Triggers[index], [this, index] { Btn_TriggerClick(index); });
}

void LockBase::Hook(const Image& trigger, Action move) {
    auto* button = trigger.GetComponent<Button>();
    if (!button) button = &trigger.GetNode().AddComponent<Button>();
    // InPlay is asked at each tap, so the listener can stay after the play ends. This also stops
    // images outside m_Triggers, whose taps EndPlay does not switch off.
    button->OnClick().AddListener(*this, [this, move = std::move(move)] {
        if (InPlay()) move();
    });
}

void LockBase::LockOpen() {
    // Sets the flag and tests its old value in one step, so a repeated call, even from within the
    // steps below, cannot take the items twice.
    if (std::exchange(m_LockOpend, true)) return;
    GameDataManager::SaveOperationData(m_OpreationName);
    RaiseProgress("TipIndex", m_TipIndex);
    TakeItems(m_DeleteItemNames);
    EndPlay();
    FadeToDone();
    if (m_CompleteClose) {
        CoroutineManager::Instance().DelayStart(1, Guarded(*this, [this] {
                                                    // The player may have left during the delay, and
                                                    // ClosePop is not told which close-up is meant.
                                                    if (GetNode().IsActiveInHierarchy())
                                                        MissionManager::Instance().ClosePop();
                                                }));
    }
    OnOpened();
}

void LockBase::Skip() {
    // Also refuses a lock that is already opening, since its own LockOpen is still to come.
    if (!InPlay()) return;
    ShowSolved();
    LockOpen();
}

// Stops taps and Skip through InPlay. LockOpen does not look at m_Opening, so the delayed call
// still gets through.
void LockBase::BeginOpening() {
    m_Opening = true;
    EndPlay();
}

void LockBase::EndPlay() {
    SetTakesTaps(m_Triggers, false);
    // Once the player has left this close-up, the bar's buttons may be another lock's.
    if (!GetNode().IsActiveInHierarchy()) return;
    Bar()->HideSkipBtn();
    Bar()->HideResetBtn();
}

}  // namespace lantern

/*
 * Acts out the life of an ad with a dialog card. Load marks a kind as ready, Show spends that mark
 * and opens the card, and the card's answer brings the reward, if one is due, and then Hidden.
 * Each step reaches the listener through Notify, on a thread that the caller waits for.
 */
#include "platform/desktop/stand_in_ads.h"

#include <thread>

#include "platform/desktop/desktop_device.h"
#include "platform/desktop/device_dialog.h"

namespace lantern {
namespace {

using enum AdNotification::What;

constexpr int kNoFill = 204;
constexpr int kCannotShow = -1;

// A real network calls back off the main thread, so this one does too. Waiting for the call pins it to this frame, and
// a run at a fixed step repeats exactly.
void CallOnOwnThread(const auto& callback, const auto& argument) {
    // The join keeps the captured references alive for the call. It also blocks the caller, so a
    // callback that waits for the main thread would hang both.
    std::thread([&] { callback(argument); }).join();
}

}  // namespace

void StandInAds::Initialize(const std::string&, Listener listener) {
    m_Listener = std::move(listener);
    CallOnOwnThread(m_Listener.initialized, ConsentDialogState::DoesNotApply);
}

void StandInAds::Load(AdKind kind, const std::string& unitId) {
    if (kind == AdKind::Interstitial && !DesktopSetting::Load().interstitials) {
        return Notify({kind, LoadFailed, unitId, kNoFill});
    }
    // A set holds one mark for each kind, so loading twice still allows one showing.
    m_Loaded.insert(kind);
    Notify({kind, Loaded, unitId});
}

void StandInAds::Show(AdKind kind, const std::string& unitId) {
    const auto onEnd = [this, kind, unitId](int answer) {
        // Cleared before the listener hears of the end, so that no finished card stands in the way
        // of the next Show.
        m_Card = nullptr;
        if (kind == AdKind::Rewarded && answer == AdCard::kWatched) {
            Notify({.kind = kind, .what = RewardReceived, .unitId = unitId, .reward = {"reward", 1}});
        }
        Notify({kind, Hidden, unitId});
    };
    // The erase comes first, so the mark is spent even when another card is still up and the
    // showing is refused.
    const bool canShow = m_Loaded.erase(kind) > 0 && !m_Card;
    const char* card = kind == AdKind::Rewarded ? "Device_RewardedAd" : "Device_Interstitial";
    if (canShow) m_Card = DeviceDialog::Open(card, {}, Guarded(*this, onEnd));
    // m_Card alone would not do: when an earlier card caused the refusal, it is still set and
    // would pass for this one.
    Notify(canShow && m_Card ? AdNotification{kind, Displayed, unitId}
                             : AdNotification{kind, DisplayFailed, unitId, kCannotShow});
}

void StandInAds::ShowMediationDebugger() {
    LogInPlaceOfDevice("There are no ad networks to debug");
}

void StandInAds::Notify(const AdNotification& notification) const {
    if (m_Listener.notified) CallOnOwnThread(m_Listener.notified, notification);
}

}  // namespace lantern

/*
 * Runs the cycle of loading, showing and reloading one ad unit, driven by the notifications the
 * bridge passes on. Initialize subscribes to the bridge, Load and Show call the device's ad
 * network, and OnNotification decides what follows. The rewarded controller handles display, click
 * and reward itself and leaves the rest to the base class.
 */
#include "sdk/ads/live/unit_controllers.h"

#include <algorithm>

#include "core/log.h"
#include "core/timers/delay_call_action.h"
#include "platform/device.h"
#include "sdk/ads/live/app_lovin_bridge.h"

namespace lantern::K_SDK {
namespace {

using enum AdNotification::What;

// Caps the retry delay at 1 << 6 = 64, and keeps the shift small however many loads fail in a row.
constexpr int kMostDoublings = 6;

// The texts that differ between the two kinds of ad, so that the base class can serve both. The
// error code is appended straight to loadFailed and displayFailed, hence their trailing space.
struct LogLines {
    const char* notInitialized;
    const char* noUnitId;
    const char* notReady;
    const char* loaded;
    const char* loadFailed;
    const char* displayFailed;
    const char* dismissed;
};

constexpr LogLines kInterstitialLines{
    "AppLovin  CheckIsInitAndSetAdId Please Init InterstitialAdsController First",
    "AppLovin  CheckIsInitAndSetAdId Please Set InterstitialAds AdID First",
    "AppLovin  ShowInterstitial Ad Not Ready",
    "AppLovin  OnInterstitialLoaded",
    "AppLovin  OnInterstitialFailed ",
    "AppLovin  InterstitialFailedToDisplay ",
    "AppLovin OnInterstitialDismissed",
};

constexpr LogLines kRewardedLines{
    "AppLovin CheckIsInitAndSetAdId Please Init RewardedAdsController First",
    "AppLovin CheckIsInitAndSetAdId Please Set RewardedAds AdID First",
    "AppLovin  ShowRewarded Ad Not Ready",
    "AppLovin  OnRewardedAdLoaded",
    "AppLovin  OnRewardedAdFailed ",
    "AppLovin  OnRewardedAdFailedToDisplay ",
    "AppLovin OnRewardedAdDismissed",
};

const LogLines& LinesOf(AdKind kind) {
    return kind == AdKind::Rewarded ? kRewardedLines : kInterstitialLines;
}

// Takes a copy, as a listener may add or remove listeners.
void CallAll(auto listeners, const auto&... args) {
    // The map is ordered by token and tokens count upwards, so listeners run in the order they
    // were added. One that is removed during the round is still called, from the copy.
    for (const auto& [token, listener] : listeners) listener(args...);
}

}  // namespace

void AdUnitController::Initialize() {
    // A second subscription would handle each notification twice, and so start two loads after one
    // dismissal.
    if (std::exchange(m_IsInit, true)) return;
    AppLovinBridge::Instance().Listen(Guarded(*this, [this](const AdNotification& notification) {
        // The bridge sends both kinds of ad to its listeners, so the other kind is dropped here.
        if (notification.kind == m_Kind) OnNotification(notification);
    }));
}

void AdUnitController::SetAdId(std::string adUnitId) {
    m_AdUnitId = std::move(adUnitId);
    m_IsSetAdId = true;
}

bool AdUnitController::CheckIsInitAndSetAdId() const {
    if (!m_IsInit) Log::i(LinesOf(m_Kind).notInitialized);
    if (!m_IsSetAdId) Log::i(LinesOf(m_Kind).noUnitId);
    return m_IsInit && m_IsSetAdId;
}

bool AdUnitController::CheckAdIsReady() const {
    return CheckIsInitAndSetAdId() && Device::Instance().ads->IsReady(m_Kind, m_AdUnitId);
}

void AdUnitController::Load() {
    if (CheckIsInitAndSetAdId()) Device::Instance().ads->Load(m_Kind, m_AdUnitId);
}

void AdUnitController::Show() {
    if (!CheckAdIsReady()) return Log::i(LinesOf(m_Kind).notReady);
    Device::Instance().ads->Show(m_Kind, m_AdUnitId);
}

void AdUnitController::OnNotification(const AdNotification& notification) {
    const LogLines& lines = LinesOf(m_Kind);
    switch (notification.what) {
        case Loaded:
            Log::i(lines.loaded);
            // The next failure starts again from the shortest delay.
            m_RetryAttempt = 0;
            break;
        case LoadFailed:
            Log::i(lines.loadFailed + std::to_string(notification.errorCode));
            // Raised before it is used, so the first failure waits 1 << 1 = 2, the next ones 4, 8,
            // 16 and 32, and from the sixth on 64.
            m_RetryAttempt = std::min(m_RetryAttempt + 1, kMostDoublings);
            DelayCallAction::Instance()->DelayStart(static_cast<float>(1 << m_RetryAttempt),
                                                    Guarded(*this, [this] { Load(); }));
            break;
        case DisplayFailed:
            Log::i(lines.displayFailed + std::to_string(notification.errorCode));
            // Reloads at once and leaves the retry count alone, unlike a failed load.
            Load();
            break;
        case Hidden:
            Log::i(lines.dismissed);
            // Listeners finish before the next load is requested.
            CallAll(m_OnADDismissedEventL, notification.unitId);
            Load();
            break;
        default: break;
    }
}

void RewardedAdsController::OnNotification(const AdNotification& notification) {
    switch (notification.what) {
        case Displayed: return Log::i("AppLovin OnRewardedAdDisplayed");
        case Clicked: return Log::i("AppLovin OnRewardedAdClicked");
        case RewardReceived:
            Log::i("AppLovin OnRewardedAdReceivedReward");
            // A reward does not trigger a load; that waits for Hidden, which the base class
            // handles.
            return CallAll(m_OnAdReceivedRewardEventL, notification.unitId, notification.reward);
        default: return AdUnitController::OnNotification(notification);
    }
}

}  // namespace lantern::K_SDK

/*
 * Turns show requests into calls on the bridge's controllers, and their dismissals and rewards
 * back into stored callbacks. The ad type passed in is ignored, as one interstitial and one
 * rewarded unit serve all requests.
 */
#include "sdk/ads/live/max_ad_manager.h"

#include "core/log.h"
#include "sdk/ads/live/app_lovin_bridge.h"
#include "sdk/ads/run_callback.h"

namespace lantern::K_SDK {
namespace {

AppLovinBridge& Bridge() {
    return AppLovinBridge::Instance();
}

}  // namespace

void MaxAdManager::Create() {
    // The listeners are added inside the callback because the bridge's accessors take the last
    // element of a deque that is empty until then.
    Bridge().Init([this] {
        Bridge().Interstitial().AddOnADDismissedEvent([this](const auto&) { OnInterADDismissedEvent(); });
        Bridge().Rewarded().AddOnADDismissedEvent([this](const auto&) { OnRewardADDismissedEvent(); });
        Bridge().Rewarded().AddOnAdReceivedRewardEvent([this](const auto&, const auto&) { OnAdReceivedRewardEvent(); });
    });
}

bool MaxAdManager::IsInterAdOk(ADTYPE) const {
    return Bridge().IsInit() && Bridge().Interstitial().CheckAdIsReady();
}

void MaxAdManager::ShowInterstitialAd(Action closeCallBack, ADTYPE) {
    // Stored before the show, so that it is in place when the dismissal arrives. It replaces an
    // earlier callback that has not run.
    m_OnAdInterstitialClose = std::move(closeCallBack);
    if (Bridge().IsInit()) Bridge().Interstitial().ShowInterstitial();
}

bool MaxAdManager::IsRewardAdOk(ADTYPE) const {
    return Bridge().IsInit() && Bridge().Rewarded().CheckAdIsReady();
}

void MaxAdManager::ShowRewardAd(RewardHandler action, ADTYPE) {
    m_OnAdRewarded = std::move(action);
    if (Bridge().IsInit()) Bridge().Rewarded().ShowRewarded();
}

void MaxAdManager::OnInterADDismissedEvent() {
    Log::i("==OnInterADDismissedEvent");
    // The member is emptied before the call, so a callback that shows another ad can store its
    // successor without losing it afterwards.
    RunCallback(std::exchange(m_OnAdInterstitialClose, nullptr));
    AdClose();
}

void MaxAdManager::OnRewardADDismissedEvent() {
    Log::i("==OnRewardADDismissedEvent");
    RunCallback(OnRewardClose);
    AdClose();
}

void MaxAdManager::OnAdReceivedRewardEvent() {
    Log::i("==OnAdReceivedRewardEvent");
    RunCallback(std::exchange(m_OnAdRewarded, nullptr), true);
}

void MaxAdManager::AdClose() {
    Log::i(OnAdClose ? "AdCloseAction" : "AdClose");
    RunCallback(OnAdClose);
}

}  // namespace lantern::K_SDK

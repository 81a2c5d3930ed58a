#pragma once

#include <functional>

#include "core/singleton.h"
#include "engine/base/ref.h"
#include "sdk/ads/ad_type.h"

namespace lantern::K_SDK {

// Shows the live network's ads, and holds the callbacks of the one that is showing. Show only what is ready.
class MaxAdManager : public Kestrin::Core::Singleton<MaxAdManager> {
public:
    using RewardHandler = std::function<void(bool earned)>;

    void Create();

    bool IsInterAdOk(ADTYPE adtype) const;
    void ShowInterstitialAd(ADTYPE adtype) { ShowInterstitialAd(nullptr, adtype); }
    void ShowInterstitialAd(Action closeCallBack, ADTYPE adtype);
    bool IsRewardAdOk(ADTYPE adtype) const;
    void ShowRewardAd(RewardHandler action, ADTYPE adtype);

    // Run when any rewarded video is dismissed, and after any ad is.
    Action OnRewardClose;
    Action OnAdClose;

private:
    void OnInterADDismissedEvent();
    void OnRewardADDismissedEvent();
    void OnAdReceivedRewardEvent();
    void AdClose();

    // Each is called at most once.
    RewardHandler m_OnAdRewarded;
    Action m_OnAdInterstitialClose;
};

}  // namespace lantern::K_SDK

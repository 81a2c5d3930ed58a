#pragma once

#include "sdk/ads/ad_type.h"

namespace lantern::K_SDK {

// What one ad network can do. It overrides the kinds of ad that it offers; the rest are never ready and show nothing.
class IAdInterface {
public:
    virtual ~IAdInterface() = default;

    virtual void Init() {}
    virtual void RetryInitSdk() {}
    virtual bool IsBannerReady(ADTYPE) { return false; }
    virtual void ShowBannerAd(ADTYPE) {}
    virtual void HideBannerAd() {}
    virtual bool IsCubeReady(ADTYPE) { return false; }
    virtual void ShowClueAd(ADTYPE) {}
    virtual void HideClueAd() {}
    virtual bool IsInterAdReady(ADTYPE) { return false; }
    virtual bool IsInterAd_WaitTimeReady(ADTYPE) { return false; }
    virtual void ShowInterstitialAd_WaitTime(ADTYPE) {}
    virtual void ShowInterstitialAd(ADTYPE) {}
    virtual bool IsRewardAdReady(ADTYPE) { return false; }
    virtual void ShowRewardAd(ADTYPE) {}
    virtual void ShowRewardAdConfig() {}
    virtual void ShowRewardAd2() {}
    virtual bool IsFullScreenVideoAdReady() { return false; }
    virtual void ShowFullScreenVideoAd() {}
    virtual void ShowExpressFeedAd(ADTYPE) {}
    virtual void HideExpressFeedAd() {}
    virtual bool IsExpressFeedReady(ADTYPE) { return false; }
    virtual void OnExitGame() {}
};

}  // namespace lantern::K_SDK

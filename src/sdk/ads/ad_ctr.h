#pragma once

#include <memory>

#include "sdk/ads/ad_base.h"
#include "sdk/ads/choice_rules.h"

namespace lantern::K_SDK {

// The mediation controller: it owns the network table, and applies the choice rules to every request.
class AdCtr {
public:
    void Init();

    // A null network is ignored, and so, with a warning, is a second one of the same type.
    void RegisterAd(std::shared_ptr<AdBase> ad);

    void RetryInitSdk() {}
    void Update();
    void OnExitGame();

    bool IsBannerReady(ADTYPE adtype) const;
    void ShowBannerAd(ADTYPE adtype);
    void HideBannerAd() { AdBanner::HideBannerAd(m_AdDic); }

    bool IsCubeReady(ADTYPE adtype) const;
    void ShowClueAd(ADTYPE adtype) { AdBanner::ShowCubeBannerAd(m_AdDic, adtype); }
    void HideClueAd() { AdBanner::HideCubeBannerAd(m_AdDic); }

    bool IsExpressFeedReady(ADTYPE adtype) const;
    void ShowExpressFeedAd(ADTYPE adtype) { AdBanner::ShowExpressFeedAd(m_AdDic, adtype); }
    void HideExpressFeedAd() { AdBanner::HideExpressFeedAd(m_AdDic); }

    bool IsInterAdReady(ADTYPE adtype) const;
    void ShowInterstitialAd(ADTYPE adtype);
    void ShowInterstitialAdConfig() { AdInterstitial::ShowInterstitialAdConfig(m_AdDic, m_LookInterstitialCount); }

    // The time gate is AdManager's.
    bool IsInterAd_WaitTimeReady(ADTYPE) const { return false; }
    void ShowInterstitialAd_WaitTime(ADTYPE) {}

    bool IsRewardAdReady(ADTYPE adtype) const;
    bool IsRewardAdOk2(ADTYPE adtype) const { return AdReward::IsRewardAdReady(m_AdDic, adtype).ready; }
    void ShowRewardAd(ADTYPE adtype);
    void ShowRewardAdConfig() { AdReward::ShowRewardAdConfig(m_AdDic, m_LookCount); }
    void ShowRewardAd2() { ShowRewardAd(ADTYPE::A_Auto); }

    // Full-screen videos are shown as interstitials.
    bool IsFullScreenVideoAdReady() const { return false; }
    void ShowFullScreenVideoAd() {}

private:
    AdTable m_AdDic;
    LookCount m_LookCount;
    LookCount m_LookInterstitialCount;
};

}  // namespace lantern::K_SDK

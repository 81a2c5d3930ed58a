#pragma once

// Which network of the table shows an ad. A request names a network, leaves the choice to an order that depends on the
// device's language (A_Auto), or leaves it to the configured weights (A_Config). The operations that end in Show try
// one type, and say whether they started an ad.

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/ads/ad_base.h"

namespace lantern::K_SDK {

struct AdReadiness {
    bool ready = false;    // for A_Auto and A_Config, that any network is
    std::string networks;  // every ready one, each followed by a comma
};

// The network that the weighted path picked last, and how many times in a row.
struct LookCount {
    ADTYPE type = ADTYPE::A_Auto;
    int count = 0;
};

// The bottom banner, the square one and the express feed.
namespace AdBanner {

AdReadiness IsBannerReady(const AdTable& table, ADTYPE adtype);
bool BannerShow(const AdTable& table, ADTYPE adtype);
void ShowBannerAd(const AdTable& table, ADTYPE adtype);
void HideBannerAd(const AdTable& table);

AdReadiness IsCubeBannerReady(const AdTable& table, ADTYPE adtype);
bool CubeBannerShow(const AdTable& table, ADTYPE adtype);
void ShowCubeBannerAd(const AdTable& table, ADTYPE adtype);
void HideCubeBannerAd(const AdTable& table);

AdReadiness IsExpressFeedReady(const AdTable& table, ADTYPE adtype);
bool ExpressFeedShow(const AdTable& table, ADTYPE adtype);
void ShowExpressFeedAd(const AdTable& table, ADTYPE adtype);
void HideExpressFeedAd(const AdTable& table);

// Appends the table's types that the list lacks.
void AddAdTypeToList(const AdTable& table, std::vector<ADTYPE>& list);

}  // namespace AdBanner

// Interstitials and full-screen videos, which keep six seconds of trusted time apart.
namespace AdInterstitial {

AdReadiness IsInterAdReady(const AdTable& table, ADTYPE adtype);
AdBase* GetFirstReadyAd(const AdTable& table);
bool InterstitialShow(const AdTable& table, ADTYPE adtype);
void ShowInterstitialAd(const AdTable& table, ADTYPE adtype);
void AddAdTypeToListAndShow(const AdTable& table, std::vector<ADTYPE> list);
void ShowInterstitialAdConfig(const AdTable& table, LookCount& lookCount);
ADTYPE GetInterstitialOkExclude(const AdTable& table, ADTYPE excluded);
int GetAdLoacWeight(ADTYPE adtype);

}  // namespace AdInterstitial

// Rewarded videos.
namespace AdReward {

AdReadiness IsRewardAdReady(const AdTable& table, ADTYPE adtype);
AdBase* GetFirstReadyAd(const AdTable& table);
bool RewardVideoShow(const AdTable& table, ADTYPE adtype);
void ShowRewardAd(const AdTable& table, const LookCount& lookCount, ADTYPE adtype);
void AddAdTypeToListAndShow(const AdTable& table, const LookCount& lookCount, std::vector<ADTYPE> list);
void ShowRewardAdConfig(const AdTable& table, LookCount& lookCount);
ADTYPE GetRewardOkExclude(const AdTable& table, ADTYPE excluded);
using AdInterstitial::GetAdLoacWeight;

}  // namespace AdReward
}  // namespace lantern::K_SDK

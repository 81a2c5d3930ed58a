/*
 * Carries each ad request to the choice rules, together with the table of networks. Init fills
 * that table and starts what is in it; after that the readiness questions log which networks could
 * serve, and the show calls name a network, leave the choice open or go by the configured weights.
 * Two counters, one for rewarded videos and one for interstitials, carry repeated picks over from
 * one call to the next.
 */
#include "sdk/ads/ad_ctr.h"

#include "core/log.h"
#include "sdk/ads/absent_networks.h"
#include "sdk/analytics/attribution.h"

namespace lantern::K_SDK {
namespace {

using enum ADTYPE;

// The names cover the networks that are ready for this kind of ad, whatever type was asked for, so
// a line may be logged although the answer is false.
bool Report(const char* caption, const AdReadiness& answer) {
    if (!answer.networks.empty()) Log::i(caption + answer.networks);
    return answer.ready;
}

// Stays silent unless the type asked for is ready.
bool ReportIfReady(const char* caption, const AdReadiness& answer) {
    return answer.ready && Report(caption, answer);
}

}  // namespace

void AdCtr::Init() {
    m_LookCount = m_LookInterstitialCount = {};
    Google_AdmobAdMgr::Create(A_Admob, m_AdDic);
    TTAdsMgr::Create(A_TTAd, m_AdDic);
    UnityAdMgr::Create(A_UnityAd, m_AdDic);
    VungleAdMgr::Create(A_VungleAd, m_AdDic);
    BrellADManager::Create(A_BrellAD, m_AdDic);
    MintegralAdMgr::Create(A_MTGAD, m_AdDic);
    VIVOAdsMgr::Create(A_VIVO, m_AdDic);
    M4399Ads::Create(A_M4399, m_AdDic);
    GDTActionTrackAdapter::Init();
    BDTrackAdapter::Init();

    std::string names;
    // Runs after the Create calls, so it also reaches networks that RegisterAd added before Init.
    for (const auto& network : m_AdDic) {
        network->RegisterInit();
        names += EnumName(network->adType) + "  ";
    }
    Log::i("===使用了的广告:" + names);
}

void AdCtr::RegisterAd(std::shared_ptr<AdBase> ad) {
    if (!ad) return;
    // The first network of a type stays, which keeps a lookup by type unambiguous.
    if (m_AdDic.Find(ad->adType)) return Log::w("==  已经创建过了:" + EnumName(ad->adType));
    m_AdDic.Add(std::move(ad));
}

void AdCtr::Update() {
    for (const auto& network : m_AdDic) network->Update();
}

void AdCtr::OnExitGame() {
    for (const auto& network : m_AdDic) network->OnExitGame();
}

bool AdCtr::IsBannerReady(ADTYPE adtype) const {
    return ReportIfReady("======准备好了的Banner广告======:", AdBanner::IsBannerReady(m_AdDic, adtype));
}

void AdCtr::ShowBannerAd(ADTYPE adtype) {
    if (IsBannerReady(adtype)) AdBanner::ShowBannerAd(m_AdDic, adtype);
}

bool AdCtr::IsCubeReady(ADTYPE adtype) const {
    return ReportIfReady("======准备好了的 中间方形 Banner广告======:", AdBanner::IsCubeBannerReady(m_AdDic, adtype));
}

bool AdCtr::IsExpressFeedReady(ADTYPE adtype) const {
    return ReportIfReady("======准备好了的 信息流广告======:", AdBanner::IsExpressFeedReady(m_AdDic, adtype));
}

bool AdCtr::IsInterAdReady(ADTYPE adtype) const {
    return Report("======准备好了的插页广告======:", AdInterstitial::IsInterAdReady(m_AdDic, adtype));
}

void AdCtr::ShowInterstitialAd(ADTYPE adtype) {
    if (adtype == A_Config) return ShowInterstitialAdConfig();
    AdInterstitial::ShowInterstitialAd(m_AdDic, adtype);
}

bool AdCtr::IsRewardAdReady(ADTYPE adtype) const {
    return Report("======准备好了的激励广告======:", AdReward::IsRewardAdReady(m_AdDic, adtype));
}

// Of the two rewarded paths only the weighted one changes m_LookCount; the other reads it to put a
// repeated network last.
void AdCtr::ShowRewardAd(ADTYPE adtype) {
    if (adtype == A_Config) return ShowRewardAdConfig();
    AdReward::ShowRewardAd(m_AdDic, m_LookCount, adtype);
}

}  // namespace lantern::K_SDK

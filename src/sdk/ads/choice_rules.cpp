/*
 * Decides which network serves a request for a banner, an interstitial or a rewarded video.
 * Candidate and Readiness answer what is ready, and the show functions try one type after another
 * until a network takes the request. The weighted paths first let PickByWeight choose a type from
 * the configured lists and then show it. The functions keep no table of their own: the caller
 * passes in the networks and the repeat counters, while the time of the last interstitial lives in
 * an application slot.
 */
#include "sdk/ads/choice_rules.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/event_center.h"
#include "engine/application.h"
#include "engine/base/platform_log.h"
#include "sdk/ads/ad_random_ctr.h"
#include "sdk/tools.h"

namespace lantern::K_SDK {
namespace {

using enum ADTYPE;
using Types = std::vector<ADTYPE>;
using NetworkTest = bool (*)(AdBase&);
using ReadinessRule = AdReadiness (*)(const AdTable&, ADTYPE);

constexpr int kSecondsBetweenInterstitials = 6;

struct InterstitialState {
    std::int64_t lastPlayTime = 0;
};

// With a last play at 100, a request at 105 is too soon and one at 106 is not. If the clock is set
// back, the difference is negative and interstitials wait until the clock has caught up.
bool IsTooSoonForInterstitial() {
    return Tools::GetNowTimeStamp() - App().Slot<InterstitialState>().lastPlayTime < kSecondsBetweenInterstitials;
}

// A full-screen video counts as an interstitial; InterstitialShow prefers it when a network has
// both.
bool HasInterstitial(AdBase& network) {
    return network.IsFullScreenVideoAdReady() || network.IsInterAdReady(A_Auto);
}

bool HasRewardedVideo(AdBase& network) {
    return network.IsRewardAdReady(A_Auto);
}

// The network of that type if it is ready; for A_Auto and A_Config, the first that is.
AdBase* Candidate(const AdTable& table, ADTYPE adtype, NetworkTest isReady) {
    const bool any = adtype == A_Auto || adtype == A_Config;
    for (const auto& network : table) {
        // Table order breaks ties, so with an open choice the network registered first wins.
        if ((any || network->adType == adtype) && isReady(*network)) return network.get();
    }
    return nullptr;
}

// The two parts of the answer have different scope: ready concerns the type asked for, networks
// names whatever is ready. If A_Admob is asked for and only A_TTAd is ready, the answer is false
// with "A_TTAd,".
AdReadiness Readiness(const AdTable& table, ADTYPE adtype, NetworkTest isReady) {
    AdReadiness answer{.ready = Candidate(table, adtype, isReady) != nullptr, .networks = {}};
    for (const auto& network : table) {
        if (isReady(*network)) answer.networks += EnumName(network->adType) + ",";
    }
    return answer;
}

// How one of the three kinds of banner is asked for.
struct BannerKind {
    // A plain function pointer is enough, because the lambdas below capture nothing; that also
    // lets the three kinds be constants.
    NetworkTest isReady;
    void (AdBase::*show)(ADTYPE);
    const char* caption;
};

constexpr BannerKind kBottom{[](AdBase& ad) { return ad.IsBannerReady(A_Auto); }, &AdBase::ShowBannerAd, " Banner"};
constexpr BannerKind kCube{[](AdBase& ad) { return ad.IsCubeReady(A_Auto); }, &AdBase::ShowClueAd, "中间方形 Banner"};
constexpr BannerKind kFeed{[](AdBase& ad) { return ad.IsExpressFeedReady(A_Auto); }, &AdBase::ShowExpressFeedAd,
                           "信息流广告"};

// Shows the network of exactly this type. False means that it is absent or not ready, which tells
// the caller to try the next type.
bool ShowNamedBanner(const BannerKind& kind, const AdTable& table, ADTYPE adtype) {
    AdBase* network = table.Find(adtype);
    if (!network || !kind.isReady(*network)) return false;
    PlatformLog::Info("======显示 " + EnumName(adtype) + kind.caption);
    (network->*kind.show)(A_Auto);
    return true;
}

void ShowBanner(const BannerKind& kind, const AdTable& table, ADTYPE adtype) {
    // Once something ready fits a type other than A_Auto, this branch alone settles the request,
    // and the shuffled order below is not tried.
    if (adtype != A_Auto && Candidate(table, adtype, kind.isReady)) {
        ShowNamedBanner(kind, table, adtype);
        return;
    }
    if (!Candidate(table, A_Auto, kind.isReady)) return;

    // The order is shuffled, so the device's language makes no difference to it.
    Types order{A_Admob, A_GDT, A_TTAd, A_MTGAD};
    // Adds the registered networks that the four fixed types leave out, so that they take part in
    // the shuffle too.
    AdBanner::AddAdTypeToList(table, order);
    for (const ADTYPE type : Tools::RandomSortList(order)) {
        if (ShowNamedBanner(kind, table, type)) return;
    }
}

// Draws among the types that pass the readiness rule, leaving out the excluded one. The weights
// are the fixed ones of GetAdLoacWeight, for rewarded videos too, and not those of the weight
// document.
ADTYPE PickExcluding(const AdTable& table, ADTYPE excluded, ReadinessRule readiness) {
    AdCandidates candidates;
    for (int position = 0; position < std::ssize(kAdTypes); ++position) {
        const auto& [type, name] = kAdTypes[position];
        if (type == excluded || !readiness(table, type).ready) continue;
        candidates.push_back({{AdInterstitial::GetAdLoacWeight(type)}, position, std::string(name), type});
    }
    // The draw needs a list that is not empty, so without candidates the choice is left open with
    // A_Auto.
    return candidates.empty() ? A_Auto : AdRandomCtr::GetItemRandom3(candidates).adtype;
}

// What the weighted paths of interstitials and of rewarded videos differ in.
struct WeightedPath {
    // References into the application's weights, so a path must be used up within the call that
    // builds it and not be stored.
    const AdCandidates& cn;
    const AdCandidates& other;
    int repeatLimit;
    ReadinessRule readiness;
    const char* kindPrefix;
    const char* typeLabel;
    const char* closingText;
};

// Picks a type by the configured weights and replaces it when one network has come up too often in
// a row. The count is of picks, made before the ad is shown.
ADTYPE PickByWeight(const WeightedPath& path, const AdTable& table, LookCount& lookCount) {
    const bool chinese = Tools::IsSimplifiedChinese();
    PlatformLog::Info(fmt::format("======{}{} 随机=======", path.kindPrefix, chinese ? "CN" : "Other"));
    // A copy, since the erasing below must not touch the configured lists.
    AdCandidates candidates = chinese ? path.cn : path.other;
    // Networks that are not ready leave before the draw, so their weights do not take part in it.
    // If none remains, the answer is A_Auto and the counter stays as it was.
    std::erase_if(candidates, [&](const auto& entry) { return !path.readiness(table, entry.adtype).ready; });

    ADTYPE chosen = A_Auto;
    std::string story;
    if (!candidates.empty()) {
        chosen = AdRandomCtr::GetItemRandom3(candidates).adtype;
        // The new value is built before it is assigned, so the comparison still sees the previous
        // type. A different type starts again at 1.
        lookCount = {chosen, chosen == lookCount.type ? lookCount.count + 1 : 1};
        story = fmt::format("随机命中:{0}{1}{0} 播放次数: {2}", EnumName(chosen), path.typeLabel, lookCount.count);
        // With a limit of 2, the third pick in a row counts 3 and is replaced by a draw that
        // excludes it. The counter is then cleared, and the replacement is not counted.
        if (lookCount.count > path.repeatLimit) {
            chosen = PickExcluding(table, chosen, path.readiness);
            lookCount = {};
        }
    }
    PlatformLog::Info(story + path.closingText + EnumName(chosen));
    return chosen;
}

}  // namespace

namespace AdBanner {

AdReadiness IsBannerReady(const AdTable& table, ADTYPE adtype) {
    return Readiness(table, adtype, kBottom.isReady);
}

bool BannerShow(const AdTable& table, ADTYPE adtype) {
    return ShowNamedBanner(kBottom, table, adtype);
}

void ShowBannerAd(const AdTable& table, ADTYPE adtype) {
    ShowBanner(kBottom, table, adtype);
}

void HideBannerAd(const AdTable& table) {
    // No record is kept of which network shows a banner, so all of them are told to hide.
    std::ranges::for_each(table, &AdBase::HideBannerAd);
}

AdReadiness IsCubeBannerReady(const AdTable& table, ADTYPE adtype) {
    return Readiness(table, adtype, kCube.isReady);
}

bool CubeBannerShow(const AdTable& table, ADTYPE adtype) {
    return ShowNamedBanner(kCube, table, adtype);
}

void ShowCubeBannerAd(const AdTable& table, ADTYPE adtype) {
    ShowBanner(kCube, table, adtype);
}

void HideCubeBannerAd(const AdTable& table) {
    std::ranges::for_each(table, &AdBase::HideClueAd);
}

AdReadiness IsExpressFeedReady(const AdTable& table, ADTYPE adtype) {
    return Readiness(table, adtype, kFeed.isReady);
}

bool ExpressFeedShow(const AdTable& table, ADTYPE adtype) {
    return ShowNamedBanner(kFeed, table, adtype);
}

void ShowExpressFeedAd(const AdTable& table, ADTYPE adtype) {
    ShowBanner(kFeed, table, adtype);
}

void HideExpressFeedAd(const AdTable& table) {
    std::ranges::for_each(table, &AdBase::HideExpressFeedAd);
}

// Appends the types of the table that the list lacks, in table order, so the listed ones keep
// their precedence. Listed types without a network stay in; their show call returns false and the
// next type gets its turn.
void AddAdTypeToList(const AdTable& table, Types& list) {
    for (const auto& network : table) {
        if (std::ranges::count(list, network->adType) == 0) list.push_back(network->adType);
    }
}

}  // namespace AdBanner

namespace AdInterstitial {

AdReadiness IsInterAdReady(const AdTable& table, ADTYPE adtype) {
    // Within the waiting time no network is asked, and the answer names none.
    return IsTooSoonForInterstitial() ? AdReadiness() : Readiness(table, adtype, HasInterstitial);
}

// Looks only at the networks and not at the waiting time.
AdBase* GetFirstReadyAd(const AdTable& table) {
    return Candidate(table, A_Auto, HasInterstitial);
}

bool InterstitialShow(const AdTable& table, ADTYPE adtype) {
    AdBase* network = Candidate(table, adtype, HasInterstitial);
    // The waiting time is checked again here, because the show calls can arrive without a
    // readiness question before them.
    if (!network || IsTooSoonForInterstitial()) return false;
    // Noted before the network is called, so the waiting time starts even if the ad then fails to
    // appear.
    App().Slot<InterstitialState>().lastPlayTime = Tools::GetNowTimeStamp();
    if (network->IsFullScreenVideoAdReady()) {
        network->ShowFullScreenVideoAd();
    } else if (network->IsInterAdReady(A_Auto)) {
        network->ShowInterstitialAd(adtype);
    }
    EventCenter::SendEvent(EventCenterName::PlayAd);
    return true;
}

void ShowInterstitialAd(const AdTable& table, ADTYPE adtype) {
    // A named type that cannot be shown falls through to the list, so another network may serve
    // the request.
    if (adtype != A_Auto && InterstitialShow(table, adtype)) return;
    AddAdTypeToListAndShow(table, Tools::IsSimplifiedChinese() ? Types{A_TTAd, A_Admob, A_GDT, A_UnityAd, A_VungleAd}
                                                               : Types{A_Admob, A_GDT, A_TTAd, A_UnityAd, A_VungleAd});
}

// The list is taken by value, because it is extended here. The first network that accepts ends the
// search; within the waiting time each attempt returns false and nothing is shown.
void AddAdTypeToListAndShow(const AdTable& table, Types list) {
    AdBanner::AddAdTypeToList(table, list);
    for (const ADTYPE type : list) {
        if (InterstitialShow(table, type)) return;
    }
}

void ShowInterstitialAdConfig(const AdTable& table, LookCount& lookCount) {
    const AdWeights& weights = AdRandomCtr::Weights();
    const WeightedPath path{weights.cnInterstitialAd,
                            weights.otherInterstitialAd,
                            weights.oneAdPlayMaxCountInterstitialAd,
                            IsInterAdReady,
                            "插页 ",
                            "  插页广告类型:",
                            "   即将播放插页广告: "};
    // An A_Auto from the draw moves on to the language's fixed order. A drawn type goes first and
    // falls back on the same order.
    ShowInterstitialAd(table, PickByWeight(path, table, lookCount));
}

ADTYPE GetInterstitialOkExclude(const AdTable& table, ADTYPE excluded) {
    return PickExcluding(table, excluded, IsInterAdReady);
}

// Only the proportions matter: in one draw A_Admob at 50 is about five times as likely as
// A_UnityAd at 10.
int GetAdLoacWeight(ADTYPE adtype) {
    if (adtype == A_Admob) return 50;
    return adtype == A_TTAd || adtype == A_GDT ? 30 : 10;
}

}  // namespace AdInterstitial

namespace AdReward {

AdReadiness IsRewardAdReady(const AdTable& table, ADTYPE adtype) {
    return Readiness(table, adtype, HasRewardedVideo);
}

AdBase* GetFirstReadyAd(const AdTable& table) {
    return Candidate(table, A_Auto, HasRewardedVideo);
}

// Unlike interstitials, rewarded videos have no waiting time. True means that a network was asked
// to show, not that the video was watched.
bool RewardVideoShow(const AdTable& table, ADTYPE adtype) {
    AdBase* network = Candidate(table, adtype, HasRewardedVideo);
    if (!network) return false;
    network->ShowRewardAd(adtype);
    EventCenter::SendEvent(EventCenterName::PlayAd);
    return true;
}

void ShowRewardAd(const AdTable& table, const LookCount& lookCount, ADTYPE adtype) {
    if (adtype != A_Auto && RewardVideoShow(table, adtype)) return;
    AddAdTypeToListAndShow(table, lookCount,
                           Tools::IsSimplifiedChinese() ? Types{A_TTAd, A_GDT, A_Admob, A_UnityAd, A_VungleAd}
                                                        : Types{A_Admob, A_FaceBook, A_UnityAd, A_MTGAD, A_VungleAd});
}

void AddAdTypeToListAndShow(const AdTable& table, const LookCount& lookCount, Types list) {
    // Comes before the reordering, so that a network known only from the table can be moved to the
    // end as well. After two picks of A_MTGAD, for example, it is tried after all the others. A
    // type that is not in the list is not added.
    AdBanner::AddAdTypeToList(table, list);
    // A network that has just had several turns goes last.
    if (lookCount.count > 1 && std::erase(list, lookCount.type) > 0) list.push_back(lookCount.type);
    for (const ADTYPE type : list) {
        if (RewardVideoShow(table, type)) return;
    }
}

void ShowRewardAdConfig(const AdTable& table, LookCount& lookCount) {
    const AdWeights& weights = AdRandomCtr::Weights();
    const WeightedPath path{weights.cn, weights.other,     weights.oneAdPlayMaxCount, IsRewardAdReady,
                            "",         "  观看广告类型:", "   即将播放广告: "};
    // Here A_Auto takes the first ready network in table order; the language's fixed order is not
    // used.
    RewardVideoShow(table, PickByWeight(path, table, lookCount));
}

ADTYPE GetRewardOkExclude(const AdTable& table, ADTYPE excluded) {
    return PickExcluding(table, excluded, IsRewardAdReady);
}

}  // namespace AdReward
}  // namespace lantern::K_SDK

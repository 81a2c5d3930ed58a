/*
 * Connects the live network to the mediation layer. Register adds a table entry whose adapter
 * passes readiness and show requests to MaxAdManager, and the manager's callbacks come back as
 * events, so callers learn how an ad ended from EventCenter.
 */
#include "sdk/ads/live/max_ad_sdk.h"

#include "core/event_center.h"
#include "core/log.h"
#include "sdk/ads/ad_ctr.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/live/max_ad_manager.h"
#include "sdk/ksdk.h"
#include "sdk/platform_flags.h"

namespace lantern::K_SDK {
namespace {

struct State {
    std::shared_ptr<MaxSdkAdapter> adapter;
};

}  // namespace

std::shared_ptr<MaxSdkAdapter> MaxSdkAdapter::Create() {
    auto& adapter = App().Slot<State>().adapter;
    if (!adapter) {
        adapter = std::make_shared<MaxSdkAdapter>();
        // Runs once the adapter is already in its slot, and not again on later calls, which return
        // the stored one.
        adapter->Init();
    }
    return adapter;
}

void MaxSdkAdapter::Init() {
    if (Platform::IsEditor()) return;
    MaxAdManager& manager = MaxAdManager::Instance();
    manager.Create();
    manager.OnRewardClose = [] { EventCenter::SendEvent(EventCenterName::RewardClose); };
    // The manager calls this for both kinds of ad, so dismissing a rewarded video sends
    // RewardClose and then InterstitialClose.
    manager.OnAdClose = [] {
        Log::i("==MaxAdManager.OnAdClose");
        EventCenter::SendEvent(EventCenterName::InterstitialClose);
    };
}

bool MaxSdkAdapter::IsInterAdReady(ADTYPE adtype) {
    return MaxAdManager::Instance().IsInterAdOk(adtype);
}

void MaxSdkAdapter::ShowInterstitialAd(ADTYPE adtype) {
    MaxAdManager::Instance().ShowInterstitialAd(adtype);
}

bool MaxSdkAdapter::IsRewardAdReady(ADTYPE adtype) {
    return MaxAdManager::Instance().IsRewardAdOk(adtype);
}

void MaxSdkAdapter::ShowRewardAd(ADTYPE adtype) {
    // Leaving here keeps the manager's stored reward handler as it was.
    if (!IsRewardAdReady(adtype)) return;
    // The flag can be ignored because the manager calls the handler with true, and only when a
    // reward is received. A video closed without one sends no RewardComplete.
    MaxAdManager::Instance().ShowRewardAd([](bool) { EventCenter::SendEvent(EventCenterName::RewardComplete); },
                                          adtype);
}

void MaxAdSDKRegister::Register() {
    KSDK::Instance()->Init();
    Log::i("==注册MAX广告插件");
    AdManager::Instance()->AdCtr().RegisterAd(MaxAdSdk::Create(ADTYPE::A_Auto));
    Platform::SetPlatformEnum(PlatformEnum::IOS_GP);
}

}  // namespace lantern::K_SDK

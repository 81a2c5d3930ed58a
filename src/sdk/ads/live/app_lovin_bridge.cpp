/*
 * Starts the ad SDK, moves its callbacks onto the dispatcher and builds the pair of controllers
 * that load and show ads. Init hands the network a listener; its initialized call leads through
 * OnInitCallBack to InitCallBack, which appends to m_Units, and a non-empty m_Units is what IsInit
 * reports. Options and the debugger go through CheckInit, so before that point they just log a
 * line.
 */
#include "sdk/ads/live/app_lovin_bridge.h"

#include "core/log.h"
#include "engine/base/dispatcher.h"
#include "platform/device.h"
#include "sdk/ads/ad_const.h"
#include "sdk/ads/run_callback.h"

namespace lantern::K_SDK {
namespace {

const char* ConsentLine(ConsentDialogState consent) {
    switch (consent) {
        case ConsentDialogState::Applies: return "AppLovin  OnInitCallBack Show user consent dialog";
        case ConsentDialogState::DoesNotApply:
            return "AppLovin  OnInitCallBack No need to show consent dialog, proceed with initialization";
        default:
            return "AppLovin  OnInitCallBack\n"
                   " Consent dialog state is unknown. Proceed with initialization, but check if the consent\n"
                   " dialog should be shown on the next application initialization";
    }
}

}  // namespace

void AppLovinBridge::Init(Action onInitCallBack) {
    // The flag is set when initialisation begins, not when it ends, so a second call made while
    // the SDK is still starting also returns here.
    if (std::exchange(m_IsInitStart, true)) return;
    m_OnInitCallBack = std::move(onInitCallBack);

    // A singleton lasts as long as the dispatcher runs anything, so `this` is safe here.
    AdNetwork::Listener listener;
    listener.initialized = [this](ConsentDialogState consent) {
        Dispatcher::Post([this, consent] { OnInitCallBack(consent); });
    };
    listener.notified = [this](const AdNotification& notification) {
        Dispatcher::Post([this, notification] { Notify(notification); });
    };
    Device::Instance().ads->Initialize(ThirdSDK_ID::Setting().sdkKey, std::move(listener));
}

void AppLovinBridge::SetHasUserConsent(bool status) {
    SetOption("SetHasUserConsent", AdOption::HasUserConsent, status);
    if (IsInit()) InitCallBack();
}

void AppLovinBridge::ShowMediationDebugger() {
    if (CheckInit("ShowMediationDebugger")) Device::Instance().ads->ShowMediationDebugger();
}

bool AppLovinBridge::CheckInit(const std::string& operation) const {
    if (!IsInit()) Log::i("AppLovin  " + operation + " Please Init First");
    return IsInit();
}

void AppLovinBridge::SetOption(const std::string& operation, AdOption option, bool status) {
    if (CheckInit(operation)) Device::Instance().ads->SetOption(option, status);
}

void AppLovinBridge::OnInitCallBack(ConsentDialogState consent) {
    Log::i(ConsentLine(consent));
    InitCallBack();
}

void AppLovinBridge::InitCallBack() {
    // A deque leaves its existing elements in place when it grows at the end. Earlier controllers
    // have given out closures that hold their address, so a container that moves its elements
    // would break them.
    auto& [interstitial, rewarded] = m_Units.emplace_back();
    // Load needs both the initialised flag and the ad id, and does nothing but log without them,
    // so it comes third.
    interstitial.InitializeInterstitialAds();
    interstitial.SetAdId(ThirdSDK_ID::AppLovinSDKInterstitialAd());
    interstitial.LoadInterstitial();
    rewarded.InitializeRewardedAds();
    rewarded.SetAdId(ThirdSDK_ID::AppLovinSDKrewardedAd());
    rewarded.LoadRewarded();
    // Runs last, as adding a listener to a controller returns 0 until that controller is
    // initialised and has its id.
    RunCallback(std::exchange(m_OnInitCallBack, nullptr));
}

void AppLovinBridge::Notify(const AdNotification& notification) const {
    // Iterates over a copy, since a listener that calls Listen would grow m_Listeners and could
    // invalidate the loop. One added this way hears the next notification, not this one.
    for (const Listener& listener : std::vector(m_Listeners)) listener(notification);
}

}  // namespace lantern::K_SDK

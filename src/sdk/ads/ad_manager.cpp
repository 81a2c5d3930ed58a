/*
 * Stands between the game and the mediation controller. Requests store their callback and go
 * straight on to the controller; results come back as events or device messages, which only put a
 * callback in a queue. Update empties that queue on the game's side, so the mutex guards the queue
 * alone and the callbacks run without it. Init has to come first: until the controller exists, the
 * readiness questions answer false and the show calls do nothing beyond storing callbacks and
 * logging. A countdown, also driven by Update, opens the gate for timed interstitials.
 */
#include "sdk/ads/ad_manager.h"

#include <fmt/core.h>

#include "core/event_center.h"
#include "core/log.h"
#include "engine/base/platform_log.h"
#include "engine/base/time.h"
#include "engine/scene/schema.h"
#include "sdk/ads/ad_ctr.h"
#include "sdk/ads/ad_random_ctr.h"
#include "sdk/ads/run_callback.h"
#include "sdk/native/native_call_back.h"

namespace lantern {
namespace {

using enum K_SDK::ADTYPE;

struct Hooks {
    Action onRewardClose;
    Action onAdClose;
};

// Shared by a normal close and a failure, so both run the two hooks in the same order: the
// rewarded one, then the general one.
void RewardClosed() {
    RunCallback(AdManager::OnRewardClose());
    RunCallback(AdManager::OnAdClose());
}

}  // namespace

// Defined here, where AdCtr is a complete type; the header only declares it, and unique_ptr cannot
// destroy an incomplete type.
AdManager::AdManager() = default;
AdManager::~AdManager() = default;

void AdManager::Describe(Schema<AdManager>& schema) {
    // The strings are registered apart from the C++ names, so renaming a method does not rename
    // its message.
    schema.Method("NativeRewardComplete", &AdManager::NativeRewardComplete)
        .Method("NativeRewardClose", &AdManager::NativeRewardClose)
        .Method("NativeInterstitialClose", &AdManager::NativeInterstitialClose)
        .Method("AdLog", &AdManager::AdLog);
}

// The hooks live in an application slot and not in the manager, so they can be set before an
// instance exists.
Action& AdManager::OnRewardClose() {
    return App().Slot<Hooks>().onRewardClose;
}

Action& AdManager::OnAdClose() {
    return App().Slot<Hooks>().onAdClose;
}

void AdManager::Init() {
    Log::i("===AdManager init");
    // Closes the gate but leaves the countdown where it stands.
    m_IsInterstitialWaitTimeOK = false;
    NativeCallBack::Create();
    // The weights are loaded before the controller starts its networks.
    K_SDK::AdRandomCtr::InitRandomConfig();
    AdCtr().Init();

    using K_SDK::EventCenterName;
    // Adapts a handler without arguments to the event signature; the event's data is dropped.
    const auto subscribe = [this](EventCenterName name, void (AdManager::*handler)()) {
        K_SDK::EventCenter::AddEvent(this, name, [this, handler](const std::any&) { (this->*handler)(); });
    };
    subscribe(EventCenterName::RewardComplete, &AdManager::OnRewardComplete);
    subscribe(EventCenterName::RewardClose, &AdManager::OnAdRewardClose);
    subscribe(EventCenterName::InterstitialClose, &AdManager::OnInterstitialClose);
    subscribe(EventCenterName::RewardFail, &AdManager::RewardFail);
    m_IsInit = true;
}

// Creates the controller on first use, with no networks started; that is left to Init. The other
// methods test the pointer instead, so that a mere question does not create it.
K_SDK::AdCtr& AdManager::AdCtr() {
    if (!m_AdCtr) m_AdCtr = std::make_unique<K_SDK::AdCtr>();
    return *m_AdCtr;
}

void AdManager::RetryInitSdk() {
    if (m_AdCtr) m_AdCtr->RetryInitSdk();
}

bool AdManager::IsBannerReady() {
    return m_AdCtr && m_AdCtr->IsBannerReady(A_Auto);
}

void AdManager::ShowBannerAd() {
    Log::i("====显示 底部横条广告====");
    if (m_AdCtr) m_AdCtr->ShowBannerAd(A_Auto);
}

void AdManager::HideBannerAd() {
    Log::i("====隐藏 底部横条广告====");
    if (m_AdCtr) m_AdCtr->HideBannerAd();
}

bool AdManager::IsCubeReady() {
    return m_AdCtr && m_AdCtr->IsCubeReady(A_Auto);
}

void AdManager::ShowClueAd() {
    Log::i("====显示 中间方形广告====");
    if (m_AdCtr) m_AdCtr->ShowClueAd(A_Auto);
}

void AdManager::HideClueAd() {
    Log::i("====隐藏 中间方形广告====");
    if (m_AdCtr) m_AdCtr->HideClueAd();
}

bool AdManager::IsInterAdOk(ADTYPE adtype) {
    return m_AdCtr && m_AdCtr->IsInterAdReady(adtype);
}

void AdManager::ShowInterstitialAd(Action closeCallBack, ADTYPE adtype) {
    WarnUnlessInit();
    // Stored before the show call, so that a close event arriving during that call finds the new
    // callback. It replaces the previous one even if no ad is shown.
    m_OnAdInterstitialClose = std::move(closeCallBack);
    if (m_AdCtr) m_AdCtr->ShowInterstitialAd(adtype);
}

bool AdManager::IsInterAd_WaitTimeOk() {
    if (m_IsInterstitialWaitTimeOK) return IsInterAdOk();
    Log::i(fmt::format("====插页剩余等待时间==== {}", m_InterstitialAdWaitTime));
    return false;
}

void AdManager::ShowInterstitialAd_WaitTime(Action closeCallBack) {
    // Taking the gate closes it at once, so an attempt that finds no ad ready still costs a wait.
    // While the gate is closed, the callback passed in is dropped and not stored.
    if (std::exchange(m_IsInterstitialWaitTimeOK, false)) {
        ShowInterstitialAd(std::move(closeCallBack));
    } else {
        Log::i(fmt::format("====插页剩余等待时间===={}", m_InterstitialAdWaitTime));
    }
}

bool AdManager::IsRewardAdOk(ADTYPE adtype) {
    return m_AdCtr && m_AdCtr->IsRewardAdReady(adtype);
}

void AdManager::ShowRewardAd(RewardHandler action, ADTYPE adtype) {
    m_OnAdRewarded = std::move(action);
    WarnUnlessInit();
    if (m_AdCtr) m_AdCtr->ShowRewardAd(adtype);
}

void AdManager::ShowRewardAdConfig(RewardHandler action) {
    m_OnAdRewarded = std::move(action);
    if (m_AdCtr) m_AdCtr->ShowRewardAdConfig();
}

// Leaves the stored handler in place, so the result goes to the handler of the last request that
// brought one.
void AdManager::ShowRewardAd2() {
    if (m_AdCtr) m_AdCtr->ShowRewardAd(A_Auto);
}

bool AdManager::IsFullScreenVideoAdReady() {
    return m_AdCtr && m_AdCtr->IsFullScreenVideoAdReady();
}

void AdManager::ShowFullScreenVideoAd() {
    if (m_AdCtr) m_AdCtr->ShowFullScreenVideoAd();
}

bool AdManager::IsExpressFeedReady(ADTYPE adtype) {
    return m_AdCtr && m_AdCtr->IsExpressFeedReady(adtype);
}

void AdManager::ShowExpressFeedAd(ADTYPE adtype) {
    if (m_AdCtr) m_AdCtr->ShowExpressFeedAd(adtype);
}

void AdManager::HideExpressFeedAd() {
    if (m_AdCtr) m_AdCtr->HideExpressFeedAd();
}

void AdManager::ExitGame() {
    if (m_AdCtr) m_AdCtr->OnExitGame();
}

// One device message stands for both reward and close. The reward is queued first, so the handler
// hears of it before the close hooks run.
void AdManager::NativeRewardComplete(const std::string&) {
    OnRewardComplete();
    OnAdRewardClose();
}

void AdManager::NativeRewardClose(const std::string&) {
    OnAdRewardClose();
}

void AdManager::NativeInterstitialClose(const std::string&) {
    OnInterstitialClose();
}

void AdManager::AdLog(const std::string& text) {
    PlatformLog::Info(text);
}

void AdManager::OnRewardComplete() {
    PlatformLog::Info("====:激励发放奖励回调!");
    // The handler is looked up when the queue is emptied, not when the event arrives, so a request
    // made in between replaces it.
    Enqueue([this] {
        Log::i(fmt::format("====:激励发放奖励回调! ({}, True)", m_OnAdRewarded ? "有回调调函数" : "无回调函数"));
        RunCallback(m_OnAdRewarded, true);
    });
}

void AdManager::OnAdRewardClose() {
    PlatformLog::Info("====:激励广告关闭回调!");
    Enqueue(RewardClosed);
}

void AdManager::RewardFail() {
    PlatformLog::Info("====:激励广告错误!");
    // A failure answers the handler with false and then runs the close hooks, without waiting for
    // a close event.
    Enqueue([this] {
        RunCallback(m_OnAdRewarded, false);
        RewardClosed();
    });
}

void AdManager::OnInterstitialClose() {
    Log::i("====:插页广告关闭回调!");
    Enqueue([this] {
        RunCallback(m_OnAdInterstitialClose);
        RunCallback(OnAdClose());
    });
}

void AdManager::Update() {
    CountDownGate();
    while (const Action callback = Dequeue()) callback();
    // Comes after the queue is emptied, so what the networks queue during this call waits for the
    // next Update.
    if (m_AdCtr) m_AdCtr->Update();
}

void AdManager::Enqueue(Action callback) {
    const std::lock_guard lock(m_QueueMutex);
    m_CallbackQueue.push_back(std::move(callback));
}

// An empty Action means that the queue is empty and ends the loop in Update, so an empty callback
// must not be queued. The lock is released on return, before the callback runs; a callback may
// therefore queue another, which runs in the same Update.
Action AdManager::Dequeue() {
    const std::lock_guard lock(m_QueueMutex);
    if (m_CallbackQueue.empty()) return nullptr;
    Action oldest = std::move(m_CallbackQueue.front());
    m_CallbackQueue.pop_front();
    return oldest;
}

void AdManager::CountDownGate() {
    if (m_IsInterstitialWaitTimeOK) return;
    m_InterstitialAdWaitTime -= Time::Delta();
    if (m_InterstitialAdWaitTime > 0) return;
    m_IsInterstitialWaitTimeOK = true;
    // Reloaded on opening, and then left alone until the gate is used. With the defaults the first
    // wait is 180 seconds, and the 5 seconds of the next one start to run only after an attempt.
    ResetInterstitialAdWaitTime();
}

void AdManager::WarnUnlessInit() const {
    if (!m_IsInit) Log::w("KSDK 还未初始化!");
}

}  // namespace lantern

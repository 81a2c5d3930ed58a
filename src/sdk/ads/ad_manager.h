#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "core/component_singleton.h"
#include "sdk/ads/ad_type.h"

namespace lantern {

namespace K_SDK {
class AdCtr;
}

// The game's only entry to ads. It hands requests to the mediation controller, and calls requesters back from its own
// Update, never from within a network's event. A request for which no ad is ready gets no answer, so ask first.
class AdManager : public Kestrin::Core::ComponentSingleton<AdManager> {
public:
    static constexpr Kestrin::Core::ComponentSingletonAttribute kPlacement{"K_SDK/AdManager"};

    using ADTYPE = K_SDK::ADTYPE;
    using RewardHandler = std::function<void(bool earned)>;

    AdManager();
    ~AdManager() override;

    static void Describe(Schema<AdManager>& schema);
    static void Create() { Instance()->Init(); }

    // Run when a rewarded video closes or fails, and after any ad does.
    static Action& OnRewardClose();
    static Action& OnAdClose();

    void Init();
    bool IsInit() const { return m_IsInit; }
    K_SDK::AdCtr& AdCtr();
    void RetryInitSdk();

    // At the bottom of the screen, and square in its middle.
    bool IsBannerReady();
    void ShowBannerAd();
    void HideBannerAd();
    bool IsCubeReady();
    void ShowClueAd();
    void HideClueAd();

    bool IsInterAdOk(ADTYPE adtype = ADTYPE::A_Auto);
    void ShowInterstitialAd(Action closeCallBack, ADTYPE adtype = ADTYPE::A_Auto);
    void ShowInterstitialAd(ADTYPE adtype = ADTYPE::A_Auto) { ShowInterstitialAd(nullptr, adtype); }

    // The same behind a gate that is closed for the first three minutes, and for a while after each attempt.
    bool IsInterAd_WaitTimeOk();
    void ShowInterstitialAd_WaitTime(Action closeCallBack = {});
    void SetInterstitialAdWaitTime(float seconds) { m_InterstitialAdWaitTime = m_WaitTime = seconds; }
    void ResetInterstitialAdWaitTime() { m_InterstitialAdWaitTime = m_WaitTime; }

    // The handler is kept until the next request brings one. A video that is closed early does not call it.
    bool IsRewardAdOk(ADTYPE adtype = ADTYPE::A_Auto);
    void ShowRewardAd(RewardHandler action, ADTYPE adtype = ADTYPE::A_Auto);
    void ShowRewardAdConfig(RewardHandler action);
    void ShowRewardAd2();

    bool IsFullScreenVideoAdReady();
    void ShowFullScreenVideoAd();
    bool IsExpressFeedReady(ADTYPE adtype = ADTYPE::A_Auto);
    void ShowExpressFeedAd(ADTYPE adtype = ADTYPE::A_Auto);
    void HideExpressFeedAd();

    bool CanShowPause() const { return true; }

    // Tells every network of the back key. It does not end the game.
    void ExitGame();

    // The device's messages. Like the handlers of the events, they may be called from any thread.
    void NativeRewardComplete(const std::string& text);
    void NativeRewardClose(const std::string& text);
    void NativeInterstitialClose(const std::string& text);
    void AdLog(const std::string& text);

    void Update() override;

private:
    void OnRewardComplete();
    void OnAdRewardClose();
    void RewardFail();
    void OnInterstitialClose();

    void Enqueue(Action callback);
    Action Dequeue();
    void CountDownGate();
    void WarnUnlessInit() const;

    std::unique_ptr<K_SDK::AdCtr> m_AdCtr;
    bool m_IsInit = false;

    std::mutex m_QueueMutex;
    std::deque<Action> m_CallbackQueue;
    RewardHandler m_OnAdRewarded;
    Action m_OnAdInterstitialClose;

    bool m_IsInterstitialWaitTimeOK = false;
    float m_InterstitialAdWaitTime = 180;  // the running countdown
    float m_WaitTime = 5;                  // what it is reloaded with
};

}  // namespace lantern

#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/ref.h"
#include "platform/ad_network.h"

namespace lantern::K_SDK {

// Keeps one ad unit of the live network loaded: it loads again after every show, and after a failure waits twice as
// long each time.
class AdUnitController : public Object {
public:
    // Closures cannot be compared, so adding a listener gives the token that removes it; 0 when nothing was added.
    using ListenerToken = int;
    using DismissedListener = std::function<void(const std::string& adUnitId)>;

    void SetAdId(std::string adUnitId);
    bool CheckIsInitAndSetAdId() const;
    bool CheckAdIsReady() const;

    ListenerToken AddOnADDismissedEvent(DismissedListener listener) {
        return Add(m_OnADDismissedEventL, std::move(listener));
    }
    void RemoveOnADDismissedEvent(ListenerToken token) { Remove(m_OnADDismissedEventL, token); }

protected:
    explicit AdUnitController(AdKind kind) : m_Kind(kind) {}

    void Initialize();
    void Load();
    void Show();

    // Every notification of this kind of ad, whatever its unit, on the main thread.
    virtual void OnNotification(const AdNotification& notification);

    template <class Listener>
    ListenerToken Add(std::map<ListenerToken, Listener>& listeners, Listener listener) {
        if (!CheckIsInitAndSetAdId()) return 0;
        listeners[++m_LastToken] = std::move(listener);
        return m_LastToken;
    }

    template <class Listener>
    void Remove(std::map<ListenerToken, Listener>& listeners, ListenerToken token) {
        if (CheckIsInitAndSetAdId()) listeners.erase(token);
    }

private:
    const AdKind m_Kind;
    std::string m_AdUnitId;
    bool m_IsInit = false;
    bool m_IsSetAdId = false;
    int m_RetryAttempt = 0;
    ListenerToken m_LastToken = 0;
    std::map<ListenerToken, DismissedListener> m_OnADDismissedEventL;
};

class InterstitialAdsController : public AdUnitController {
public:
    InterstitialAdsController() : AdUnitController(AdKind::Interstitial) {}

    void InitializeInterstitialAds() { Initialize(); }
    void LoadInterstitial() { Load(); }
    void ShowInterstitial() { Show(); }
};

class RewardedAdsController : public AdUnitController {
public:
    using RewardListener = std::function<void(const std::string& adUnitId, const EarnedReward& reward)>;

    RewardedAdsController() : AdUnitController(AdKind::Rewarded) {}

    void InitializeRewardedAds() { Initialize(); }
    void LoadRewarded() { Load(); }
    void ShowRewarded() { Show(); }

    ListenerToken AddOnAdReceivedRewardEvent(RewardListener listener) {
        return Add(m_OnAdReceivedRewardEventL, std::move(listener));
    }
    void RemoveOnAdReceivedRewardEvent(ListenerToken token) { Remove(m_OnAdReceivedRewardEventL, token); }

private:
    void OnNotification(const AdNotification& notification) override;

    std::map<ListenerToken, RewardListener> m_OnAdReceivedRewardEventL;
};

}  // namespace lantern::K_SDK

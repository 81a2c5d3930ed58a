#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "sdk/ads/live/unit_controllers.h"

namespace lantern::K_SDK {

// Starts the live network's SDK, moves its notifications to the main thread in order, and owns the unit controllers.
class AppLovinBridge : public Kestrin::Core::Singleton<AppLovinBridge> {
public:
    using Listener = std::function<void(const AdNotification&)>;

    // The callback runs once the controllers exist. A second call is ignored, and its callback with it.
    void Init(Action onInitCallBack);
    bool IsInit() const { return !m_Units.empty(); }

    // Only once IsInit.
    InterstitialAdsController& Interstitial() { return m_Units.back().interstitial; }
    RewardedAdsController& Rewarded() { return m_Units.back().rewarded; }

    void Listen(Listener listener) { m_Listeners.push_back(std::move(listener)); }

    // Also starts over with new controllers. The earlier ones keep their listeners, and still hear the SDK.
    void SetHasUserConsent(bool status);
    void SetIsAgeRestrictedUser(bool status) {
        SetOption("SetIsAgeRestrictedUser", AdOption::IsAgeRestrictedUser, status);
    }
    void SetDoNotSell(bool status) { SetOption("SetDoNotSell", AdOption::DoNotSell, status); }
    void SetAdMuted(bool status) { SetOption("SetAdMuted", AdOption::Muted, status); }
    void SetVerboseLogging(bool status) { SetOption("SetVerboseLogging", AdOption::VerboseLogging, status); }
    void ShowMediationDebugger();
    void SetAdvertiserTrackingEnabled(bool /*status*/) {}
    void SetDataProcessingOptions(const std::vector<std::string>& /*options*/) {}

private:
    struct Units {
        InterstitialAdsController interstitial;
        RewardedAdsController rewarded;
    };

    bool CheckInit(const std::string& operation) const;
    void SetOption(const std::string& operation, AdOption option, bool status);
    void OnInitCallBack(ConsentDialogState consent);
    void InitCallBack();
    void Notify(const AdNotification& notification) const;

    bool m_IsInitStart = false;
    Action m_OnInitCallBack;
    std::deque<Units> m_Units;  // the last are the ones in use
    std::vector<Listener> m_Listeners;
};

}  // namespace lantern::K_SDK

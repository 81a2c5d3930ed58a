#pragma once

#include <functional>
#include <string>

namespace lantern {

enum class AdKind { Interstitial, Rewarded };
enum class ConsentDialogState { Unknown, Applies, DoesNotApply };
enum class AdOption { HasUserConsent, IsAgeRestrictedUser, DoNotSell, Muted, VerboseLogging };

// What the network says that a rewarded video was worth.
struct EarnedReward {
    std::string label;
    int amount = 0;
};

// Something that happened to the ad of one unit.
struct AdNotification {
    enum class What { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RewardReceived, Hidden };

    AdKind kind = AdKind::Interstitial;
    What what = What::Loaded;
    std::string unitId{};
    int errorCode = 0;      // of the two failures
    EarnedReward reward{};  // of RewardReceived
};

// The SDK of the live ad network. It is called on the main thread, and calls back on a thread of its own.
class AdNetwork {
public:
    struct Listener {
        std::function<void(ConsentDialogState)> initialized;
        std::function<void(const AdNotification&)> notified;
    };

    virtual ~AdNetwork() = default;

    virtual void Initialize(const std::string& sdkKey, Listener listener) = 0;
    virtual void Load(AdKind kind, const std::string& unitId) = 0;
    virtual bool IsReady(AdKind kind, const std::string& unitId) const = 0;
    virtual void Show(AdKind kind, const std::string& unitId) = 0;
    virtual void SetOption(AdOption option, bool value) = 0;
    virtual void ShowMediationDebugger() = 0;
};

}  // namespace lantern

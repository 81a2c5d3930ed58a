#pragma once

#include <set>

#include "engine/base/ref.h"
#include "platform/ad_network.h"

namespace lantern {

class DeviceDialog;

// An ad network without ads: it shows a card that says so, and pays for one that is left to run its three seconds.
// Rewarded videos always have fill, and interstitials only if the setting says so.
class StandInAds : public AdNetwork, public Object {
public:
    void Initialize(const std::string& sdkKey, Listener listener) override;
    void Load(AdKind kind, const std::string& unitId) override;
    bool IsReady(AdKind kind, const std::string&) const override { return m_Loaded.contains(kind); }
    void Show(AdKind kind, const std::string& unitId) override;
    void SetOption(AdOption, bool) override {}
    void ShowMediationDebugger() override;

private:
    void Notify(const AdNotification& notification) const;

    Listener m_Listener;
    std::set<AdKind> m_Loaded;
    Ref<DeviceDialog> m_Card;
};

}  // namespace lantern

#pragma once

#include <memory>

#include "sdk/ads/ad_base.h"

namespace lantern::K_SDK {

// The live network as the mediation layer sees it: interstitials and rewarded videos, whose ends become events.
class MaxSdkAdapter : public IAdInterface {
public:
    // The one adapter, initialised on first use.
    static std::shared_ptr<MaxSdkAdapter> Create();

    void Init() override;
    bool IsInterAdReady(ADTYPE adtype) override;
    void ShowInterstitialAd(ADTYPE adtype) override;
    bool IsRewardAdReady(ADTYPE adtype) override;
    void ShowRewardAd(ADTYPE adtype) override;
};

// Its entry in the network table.
class MaxAdSdk : public AdBase {
public:
    static std::shared_ptr<MaxAdSdk> Create(ADTYPE type) { return CreateObj<MaxAdSdk>(type); }

    void Init() override { m_IAd = MaxSdkAdapter::Create(); }
};

namespace MaxAdSDKRegister {

// Load hook, after the scene: puts the live network into the table under A_Auto.
void Register();

}  // namespace MaxAdSDKRegister
}  // namespace lantern::K_SDK

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/ad_interface.h"

namespace lantern::K_SDK {

class AdBase;

// The networks in the order of joining, at most one of each type.
class AdTable {
public:
    using Networks = std::vector<std::shared_ptr<AdBase>>;

    AdBase* Find(ADTYPE type) const;
    void Add(std::shared_ptr<AdBase> network) { m_Networks.push_back(std::move(network)); }

    Networks::const_iterator begin() const { return m_Networks.begin(); }
    Networks::const_iterator end() const { return m_Networks.end(); }

private:
    Networks m_Networks;
};

// One network of the table. It announces what it plays, and forwards everything to its implementation.
class AdBase : public IAdInterface {
public:
    template <class T>
    static std::shared_ptr<T> CreateObj(ADTYPE type) {
        auto network = std::make_shared<T>();
        network->adType = type;
        network->Init();
        return network;
    }

    // The same, into the table. Null, with a warning, when that has the type already.
    template <class T>
    static std::shared_ptr<T> CreateObj(ADTYPE type, AdTable& table) {
        if (WarnIfTaken(type, table)) return nullptr;
        auto network = CreateObj<T>(type);
        table.Add(network);
        return network;
    }

    // This channel's settings asset, also as JSON text; nothing, after an alert, when there is none. Defined in
    // ad_assets.h.
    template <class T>
    static std::optional<T> GetConfig(const std::string& assetName, std::string& json);

    // Shows an alert if any of the ids is empty.
    static void CheckID(ADTYPE type, const std::vector<std::string>& ids);

    virtual void RegisterInit() {}
    virtual void Update() {}

    bool IsBannerReady(ADTYPE) override { return m_IAd->IsBannerReady(ADTYPE::A_Auto); }
    void ShowBannerAd(ADTYPE) override { m_IAd->ShowBannerAd(ADTYPE::A_Auto); }
    void HideBannerAd() override { m_IAd->HideBannerAd(); }
    bool IsCubeReady(ADTYPE) override { return m_IAd->IsCubeReady(ADTYPE::A_Auto); }
    void ShowClueAd(ADTYPE) override { m_IAd->ShowClueAd(ADTYPE::A_Auto); }
    void HideClueAd() override { m_IAd->HideClueAd(); }
    bool IsInterAdReady(ADTYPE) override { return m_IAd->IsInterAdReady(ADTYPE::A_Auto); }
    bool IsInterAd_WaitTimeReady(ADTYPE adtype) override { return m_IAd->IsInterAd_WaitTimeReady(adtype); }
    void ShowInterstitialAd_WaitTime(ADTYPE adtype) override { m_IAd->ShowInterstitialAd_WaitTime(adtype); }
    void ShowInterstitialAd(ADTYPE adtype) override;
    bool IsRewardAdReady(ADTYPE adtype) override { return m_IAd->IsRewardAdReady(adtype); }
    void ShowRewardAd(ADTYPE adtype) override;
    void ShowRewardAdConfig() override { m_IAd->ShowRewardAdConfig(); }
    void ShowRewardAd2() override { m_IAd->ShowRewardAd2(); }
    bool IsFullScreenVideoAdReady() override { return m_IAd->IsFullScreenVideoAdReady(); }
    void ShowFullScreenVideoAd() override;
    bool IsExpressFeedReady(ADTYPE adtype) override { return m_IAd->IsExpressFeedReady(adtype); }
    void ShowExpressFeedAd(ADTYPE adtype) override { m_IAd->ShowExpressFeedAd(adtype); }
    void HideExpressFeedAd() override { m_IAd->HideExpressFeedAd(); }
    void OnExitGame() override { m_IAd->OnExitGame(); }

    ADTYPE adType = ADTYPE::A_Auto;
    bool IsInitOk = false;

protected:
    // Never null: until a network sets its own, it is one that offers nothing.
    std::shared_ptr<IAdInterface> m_IAd = std::make_shared<IAdInterface>();

private:
    static bool WarnIfTaken(ADTYPE type, const AdTable& table);
};

}  // namespace lantern::K_SDK

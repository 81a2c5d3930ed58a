#pragma once

#include <optional>
#include <string>

#include "platform/reporting.h"
#include "sdk/ads/ad_base.h"

namespace lantern::K_SDK {

struct BrellADAsset;

// The manager of a network whose SDK this build does not carry: it never enters the table.
class AbsentNetwork : public AdBase {
public:
    static void Create(ADTYPE, AdTable&) {}
};

class UnityAdMgr : public AbsentNetwork {};
class VungleAdMgr : public AbsentNetwork {};
class MintegralAdMgr : public AbsentNetwork {};
class VIVOAdsMgr : public AbsentNetwork {};
class M4399Ads : public AbsentNetwork {};

class Google_AdmobAdMgr : public AbsentNetwork {
public:
    static constexpr bool m_init = false;

    static Google_AdmobAdMgr* Instance() { return nullptr; }
    static std::string GetAdMobAppId() { return ""; }
};

class GDTAdsMgr : public AbsentNetwork {
public:
    static void OnEvent(const std::string& /*actionId*/, const AnalyticsParameters& /*parameters*/) {}
};

class BrellADManager : public AbsentNetwork {
public:
    static std::optional<BrellADAsset> GetBrellADConfig();
    static void LoadRecommendAd() {}
    void ReLoadReward() {}
};

class TTAdsMgr : public AbsentNetwork {
public:
    // The messages of its native side.
    void TTCallBack(const std::string& text);
    void LogCallBack(const std::string& text) { TTCallBack(text); }
    void InitCallBack(const std::string& /*text*/) { IsInitOk = true; }
    void InterstitialClose(const std::string& text);
    void RewardClose(const std::string& text);
    void RewardCallBack(const std::string& flag);
};

}  // namespace lantern::K_SDK

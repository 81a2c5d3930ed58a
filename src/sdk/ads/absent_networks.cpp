/*
 * Loads the one settings asset that is still asked for here, and turns the native side's ad
 * messages into log lines and events of the EventCenter.
 */
#include "sdk/ads/absent_networks.h"

#include "core/event_center.h"
#include "core/log.h"
#include "sdk/ads/ad_assets.h"

namespace lantern::K_SDK {

std::optional<BrellADAsset> BrellADManager::GetBrellADConfig() {
    std::string json;
    std::optional<BrellADAsset> asset = GetConfig<BrellADAsset>("BrellADAsset", json);
    // The asset's key stays out of the log.
    if (auto shown = asset) {
        // Only the copy loses its key; the caller still gets the full asset. GetConfig has put the
        // key into json too, so the text is made anew from the copy. With no asset, the log shows
        // "{}".
        shown->AppKey.clear();
        json = Kestrin::Core::JsonUtil::ToJson(*shown);
    }
    Log::i("==:" + json);
    return asset;
}

void TTAdsMgr::TTCallBack(const std::string& text) {
    Log::w(text);
}

void TTAdsMgr::InterstitialClose(const std::string&) {
    EventCenter::SendEvent(EventCenterName::InterstitialClose);
}

void TTAdsMgr::RewardClose(const std::string&) {
    EventCenter::SendEvent(EventCenterName::RewardClose);
}

void TTAdsMgr::RewardCallBack(const std::string&) {
    EventCenter::SendEvent(EventCenterName::RewardComplete);
}

}  // namespace lantern::K_SDK

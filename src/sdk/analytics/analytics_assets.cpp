/*
 * Loads the settings assets of the statistics services for the current channel and platform, and
 * checks that the ids of some services are blank. Both GetConfig methods go through FindConfig,
 * which keeps what it loaded, and the checks share CheckUnset.
 */
#include "sdk/analytics/analytics_assets.h"

#include "platform/device.h"
#include "sdk/ksdk.h"
#include "sdk/settings_resource.h"
#include "sdk/tools.h"

namespace lantern {
namespace {

// Each asset has a folder of its own on iOS.
template <class T>
T* FindConfig(const std::string& name, const std::string& iosFolder) {
    // The slot is chosen by type, so the two assets are kept apart. The returned pointer refers
    // into this slot.
    std::optional<T>& kept = App().Slot<std::optional<T>>();
    const std::string& channel = KSDK::ChannelName();
    if (!kept && !channel.empty()) {
        const RuntimePlatform platform = Device::Instance().platform;
        // On Android a channel "abc" gives "KSDK/Android/abc/AnalyzeAsset". On platforms other
        // than the two below the folder stays empty and the bare name is looked up.
        std::string folder;
        if (platform == RuntimePlatform::Android) folder = "KSDK/Android/" + channel + "/";
        if (platform == RuntimePlatform::IOS) folder = "KSDK/" + iosFolder + "/";
        kept = K_SDK::LoadSetting<T>(folder + name);
    }
    return kept ? &*kept : nullptr;
}

bool CheckUnset(const std::string& ids, const char* alert) {
    if (!ids.empty()) K_SDK::Tools::ShowSettingsAlert(alert);
    return ids.empty();
}

}  // namespace

AnalyzeAsset* AnalyzeAsset::GetConfig() {
    // The channel name doubles as the iOS folder here, whereas BeaconAsset uses a fixed one.
    return FindConfig<AnalyzeAsset>("AnalyzeAsset", KSDK::ChannelName());
}

bool AnalyzeAsset::CheckUmeng(const AnalyzeAsset* config) {
    return !config || CheckUnset(config->UmengAppKey, "你配置了友盟统计ID,但是你没有使用宏定义");
}

bool AnalyzeAsset::CheckGDTAction(const AnalyzeAsset* config) {
    // The joined text is empty only if both ids are, so setting either one is enough to raise the
    // alert.
    return !config || CheckUnset(config->GDTActionAppID + config->GDTActionSecretKey,
                                 "你配置 [广点通] 归因ID,但是你没有使用[宏定义]");
}

bool AnalyzeAsset::CheckBDAction(const AnalyzeAsset* config) {
    return !config ||
           CheckUnset(config->BDActionAppID + config->BDActionAppName, "你配置 [数说] 归因[ID],但是你没有使用[宏定义]");
}

BeaconAsset* BeaconAsset::GetConfig() {
    return FindConfig<BeaconAsset>("BeaconAsset", "IOS");
}

bool BeaconAsset::CheckBeacon(const BeaconAsset* config) {
    return !config || CheckUnset(config->AppKey, "你配置了[腾讯灯塔]ID,但是你没有使用宏定义");
}

}  // namespace lantern

/*
 * Decides which reporting services run and under which channel name. AnalyzeInit::Init goes
 * through them in turn and comes to crash reporting last. Missing TalkingData settings are logged
 * and do not keep the others from their turn.
 */
#include "sdk/analytics/analyze_init.h"

#include "core/log.h"
#include "engine/application.h"
#include "engine/io/preferences.h"
#include "platform/device.h"
#include "sdk/analytics/analytics_assets.h"
#include "sdk/ksdk.h"
#include "sdk/tools.h"

namespace lantern {
namespace {

namespace Tools = K_SDK::Tools;

struct TalkingDataState {
    bool isInit = false;
};

void WarnSkipped(const std::string& reason) {
    Log::w("渠道 [" + KSDK::ChannelName() + "] ===" + reason + " 未配置跳过加载");
}

// The configured channel wins. Otherwise the one from Tools is used, except that C_Other and
// C_None name no store and give way to KSDK's channel name.
std::string AnalyticsChannel(const AnalyzeAsset& config) {
    if (!config.TalkingDataChannel.empty()) return config.TalkingDataChannel;
    const std::string channel = Tools::GetChannelStr();
    return channel == "C_Other" || channel == "C_None" ? KSDK::ChannelName() : channel;
}

}  // namespace

void AnalyzeInit::Init() {
    // While this condition fails, isInit stays false, so a later call of TalkingDataInit::Init can
    // still start the service.
    if (Preferences::Instance().HasKey(kVerifiedPreference) || Tools::IsGooglePlayOrIOS()) TalkingDataInit::Init();
    UmengInit::Init();
    BeaconAction::Init();

    const AnalyzeAsset* config = AnalyzeAsset::GetConfig();
    if (!config) return;
    if (Tools::IsDev()) return Log::w("=== Dev模式不初始化Bugly   BuglyAppID:" + config->BuglyAppID);
    Device::Instance().crashReporter->Start(config->BuglyAppID);
}

void TalkingDataInit::Init() {
    if (std::exchange(App().Slot<TalkingDataState>().isInit, true)) return;
    const AnalyzeAsset* config = AnalyzeAsset::GetConfig();
    if (!config || config->TalkingDataAppId.empty()) return WarnSkipped("AnalyzeAsset 中未发现 TalkingData");

    const std::string channel = AnalyticsChannel(*config);
    Log::i("TalkingData", "Init appID:" + config->TalkingDataAppId + "     Channel:" + channel);
    Device::Instance().analytics->Start(config->TalkingDataAppId, channel, "");
}

// True from the first Init on, even if that found no id, because the flag is set before the
// settings are read.
bool TalkingDataInit::IsInit() {
    return App().Slot<TalkingDataState>().isInit;
}

void UmengInit::Init() {
    const AnalyzeAsset* config = AnalyzeAsset::GetConfig();
    if (config && AnalyzeAsset::CheckUmeng(config)) WarnSkipped("AnalyzeAsset 中未发现 [友盟]");
}

void BeaconAction::Init() {
    BeaconAsset* config = BeaconAsset::GetConfig();
    if (!config || !BeaconAsset::CheckBeacon(config)) return;
    config->Version = Tools::GetAppVersion();
    WarnSkipped("未发现 [腾讯灯塔统计]");
}

}  // namespace lantern

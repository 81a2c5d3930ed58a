#include "devtools/harnesses/sdk_test.h"

#include <fmt/core.h>

#include "core/event_center.h"
#include "core/log.h"
#include "platform/device.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/analytics/attribution.h"
#include "sdk/ksdk.h"
#include "sdk/tools.h"

namespace lantern::K_SDK::Test {
namespace {

struct HarnessState {
    Ref<Text> label;
    int level = 0;
};

void Show(const std::string& message) {
    if (Text* label = App().Slot<HarnessState>().label.Get()) label->SetText(message);
}

void ShowRewardClosed() {
    Show("激励视频关闭了");
}

AdManager& Ads() {
    return *Ref(AdManager::Instance());
}

}  // namespace

void Start(Text& text) {
    App().Slot<HarnessState>().label = text;
    KSDK::Instance()->Init();
    Device::Instance().notifications->onClick = [](int id) {
        Log::i(fmt::format("============OnNotificationClick======================:{}", id));
        Show(fmt::format("这是点击通知的ID:{}", id));
    };
    AdManager::OnRewardClose() = ShowRewardClosed;
    EventCenter::SetEvent(text, EventCenterName::RewardClose, [](const std::any&) { ShowRewardClosed(); });
    Log::i("AppVersionCode:" + Tools::GetAppVersionCode());
    Log::i("=========Test.Start()==============");
    EventCenter::AddEvent(text, EventCenterName::PlayVideoName, [](const std::any& args) {
        Log::i(fmt::format("=========================播放 {0} 广告", EventCenter::TextOf(args)));
    });
}

void Btn_ShowBanner() {
    Ads().ShowBannerAd();
}

void Btn_HideBanner() {
    Ads().HideBannerAd();
    Show("隐藏底部广告");
}

void Btn_ShowInter() {
    if (!Ads().IsInterAdOk(ADTYPE::A_Auto)) return Log::i("插页广告未准备好");
    Ads().ShowInterstitialAd(ADTYPE::A_Auto);
}

void Btn_ShowCubeAd() {
    Ads().ShowClueAd();
}

void Btn_HideCubeAd() {
    Ads().HideClueAd();
}

void Btn_ShowRewardAd() {
    if (!Ads().IsRewardAdOk(ADTYPE::A_Auto)) return;
    Ads().ShowRewardAd([](bool) { Show("服务器配置广告->发放了奖励"); }, ADTYPE::A_Config);
}

void Btn_VungleRewardAd() {
    if (!Ads().IsRewardAdOk(ADTYPE::A_VungleAd)) return;
    Log::i("-----ad----");
    Ads().ShowRewardAd([](bool) { Log::i("发放奖励物品"); }, ADTYPE::A_VungleAd);
}

void Btn_ShowFeedAd() {
    Ads().ShowExpressFeedAd(ADTYPE::A_Auto);
}

void Btn_HideFeedAd() {
    Ads().HideExpressFeedAd();
}

void ShowWeb(const std::string& url) {
    KSDK::Instance()->ShowWeb(url);
}

void Btn_IsNotificationOpen() {
    Show(Tools::IsNotificationOpen() ? "通知打开了" : "通知未打开");
}

void Btn_OpenNotificationSetting() {
    Tools::OpenNotificationSetting();
}

void Btn_InitBDTrack() {}

void Btn_loginEvent() {
    BDTrackAdapter::loginEventByMethod("teacher_login");
}

void Btn_updateLevelEvent() {
    BDTrackAdapter::updateLevelEventWithLevel(++App().Slot<HarnessState>().level);
}

void Btn_questEvent() {
    BDTrackAdapter::questEventWithQuestID("questid_1", "questtype_type", "questname_name", 1, "first_quest");
}

void Btn_checkoutEvent() {
    BDTrackAdapter::checkoutEvent("buy_hp", "hp", "hp_1", 1, 1);
}

void Btn_purchaseEvent() {
    BDTrackAdapter::purchaseEvent("buy_hp", "hp", "hp_1", 1, "watch_ad", 1);
}

void Btn_EventV3() {
    BDTrackAdapter::EventV3("test_eventid", AnalyticsParameters{{"lookvideo1", "testvalue"}});
}

void Btn_GDTActionTrack(int index) {
    using Track = GDTActionTrackAdapter;
    switch (index) {
        case 0: return Track::Init();
        case 1: return Track::registerEventByMethod("APP");
        case 2: return Track::loginEventByMethod("APPLogin");
        case 3: return Track::reportBindSocialAccountEventByMethod("QQ");
        case 4: return Track::reportFinishQuestActionWithQuestID("1_1001", "Level", "Level1", 2, "第二节点");
        case 5: return Track::reportCreateRoleActionWithRole("CreateRole001");
        case 6: return Track::reportUpgradeLevelActionWithLevel(1);
        case 7: return Track::reportViewContentActionWithContentType("皮肤", "皮肤1号", "P_1001");
        case 8: return Track::reportAddingToCartActionWithContentType("皮肤", "皮肤1号", "P_1001", 1);
        case 9: return Track::reportCheckoutActionWithContentType("皮肤", "皮肤1号", "P_1001", 1, true, "金币", "USD");
        case 10: return Track::reportPurchaseActionWithContentType("皮肤", "皮肤1号", "P_1001", 1, "微信", "USD", 1);
        case 11: return Track::reportAddPaymentChannelActionWithChannel("支付宝");
        case 12: return Track::reportRateActionWithRate(4.5);
        case 13: return Track::reportShareActionWithChannel("QQ");
        default: return;
    }
}

}  // namespace lantern::K_SDK::Test

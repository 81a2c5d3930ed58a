/*
 * Drives the SDK's services from outside, as the device and the player would: by letting time
 * pass, sending messages to scene nodes by name and answering the store's dialog. Results are read
 * back from callbacks, events, log lines and preferences. The order of calls matters in these
 * tests, since several services ignore requests until the root exists or frames have run.
 */
#include "core/build_setting.h"
#include "core/event_center.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "sdk/analytics/analytics_ga.h"
#include "sdk/analytics/analyze_init.h"
#include "sdk/native/native_call_back.h"
#include "sdk/store/iap_manager.h"
#include "sdk/tools.h"
#include "sdk_layer_test.h"

namespace lantern::K_SDK {
namespace {

using ServicesTest = SdkLayerTest;

TEST_F(ServicesTest, PlayTimeIsCountedAndALostNetworkIsReportedOnceIfAsked) {
    KSDK::Instance()->Init();
    RunFrames();
    // Play time grows in steps of five seconds, and the first step is already counted after the
    // opening frames. Six more seconds complete just one further step, hence 10 and not 11.
    EXPECT_EQ(Tools::GameTotalTime(), 5);
    RunSeconds(6);
    EXPECT_EQ(Tools::GameTotalTime(), 10);
    EXPECT_FALSE(Dialog());

    KSDK::Instance()->StartNetWorkCheck = true;
    RunSeconds(10);
    EXPECT_EQ(TimesLogged("Alert: Network error"), 1);
}

TEST_F(ServicesTest, TheDevicesMessagesToTheRootReachTheirHandlers) {
    KSDK& root = *KSDK::Instance();
    std::vector<std::string> heard;
    // The returned callback copies its text, because the parameter is gone by the time a message
    // arrives.
    const auto note = [&](std::string what) { return [&heard, what] { heard.push_back(what); }; };
    Tools::ShowNativeAlert("title", "message", "one", "two", note("one"), note("two"));
    root.OnPrivacyCall = note("privacy");
    root.OnUnZipCallBack = [&](bool success, const std::string& message) {
        heard.push_back((success ? "unzipped" : "not unzipped") + message);
    };
    EventCenter::AddEvent(&root, EventCenterName::IDFA, [&](const std::any& identifier) {
        heard.push_back("IDFA " + EventCenter::TextOf(identifier));
    });

    // The alert stays answerable after its first answer: 2 and then 1 both reach their buttons,
    // while 3 matches neither and is dropped. For the unzip message the text 1 means success, and
    // the word true counts as failure.
    const std::pair<const char*, const char*> messages[] = {
        {"AlertCallBack", "2"}, {"AlertCallBack", "3"}, {"AlertCallBack", "1"},    {"PrivacyCall", ""},
        {"IdafCallBack", "ab"}, {"UnZipCallBack", "1"}, {"UnZipCallBack", "true"},
    };
    for (const auto& [message, text] : messages) ASSERT_TRUE(Scene::Instance().SendMessage("K_SDK", message, text));
    EXPECT_THAT(heard, testing::ElementsAre("two", "one", "privacy", "IDFA ab", "unzipped", "not unzipped"));
    EXPECT_EQ(Preferences::Instance().GetInt("GamePrivacyOk"), 1);
    EXPECT_EQ(Tools::IOSADFA(), "ab");
}

TEST_F(ServicesTest, TheAdMessagesAreHeardOnlyUnderTheRoot) {
    // Nothing has asked for the root yet, so this creates neither the instance nor its node. The
    // same call succeeds below, once KSDK::Instance() has been used.
    NativeCallBack::Create();
    EXPECT_FALSE(NativeCallBack::Instance() || Scene::Instance().Find("NativeCallBack"));

    KSDK& root = *KSDK::Instance();
    NativeCallBack::Create();
    ASSERT_TRUE(NativeCallBack::Instance());
    EXPECT_EQ(NativeCallBack::Instance()->GetNode().Parent(), &root.GetNode());
    std::vector<std::string> heard;
    for (const char* event : {"InterstitialClose", "RewardClose", "RewardComplete"}) {
        EventCenter::AddEvent(&root, event, [&heard, event](const std::any&) { heard.emplace_back(event); });
    }
    // RewardCallBack is announced under another name, RewardComplete. AdLog raises none of the
    // three events and only writes its text to the log.
    for (const char* message : {"RewardCallBack", "RewardClose", "InterstitialClose", "AdLog"}) {
        ASSERT_TRUE(Scene::Instance().SendMessage("NativeCallBack", message, "note"));
    }
    EXPECT_THAT(heard, testing::ElementsAre("RewardComplete", "RewardClose", "InterstitialClose"));
    EXPECT_TRUE(Logged("[NativeLog]note"));
}

TEST_F(ServicesTest, OnTheMainlandAnalyticsWaitForTheVerification) {
    Resources::OverrideText("KSDK/KSDKSetting", R"({"channelName": "Home"})");
    Resources::OverrideText("KSDK/Android/Home/AnalyzeAsset", R"({"TalkingDataAppId": "id", "UmengAppKey": "key"})");
    Kestrin::Core::BuildSetting::Setting().db = Kestrin::Core::BuildSetting::kDeveloperMark;
    // With an Umeng key configured, this warns but starts neither crash reporting nor analytics.
    // Analytics start with the separate TalkingDataInit::Init below, and a second call to that
    // does not start them again.
    AnalyzeInit::Init();
    EXPECT_TRUE(Logged("Alert: 警告: 你配置了友盟统计ID"));
    EXPECT_FALSE(Logged("Crash reporting: started"));
    EXPECT_FALSE(Logged("Analytics: started"));

    TalkingDataInit::Init();
    TalkingDataInit::Init();
    EXPECT_EQ(TimesLogged("Analytics: started for Home"), 1);
    // A level is reported only when it exceeds the highest one kept so far: 5 and 6 are sent, 3
    // and the repeated 5 are not.
    for (const int level : {5, 3, 5, 6}) AnalyticsGA::SetLevel(level);
    EXPECT_EQ(TimesLogged("Analytics: event 等级"), 2);
    EXPECT_EQ(Preferences::Instance().GetInt("talkingdatalevel"), 6);
}

TEST_F(ServicesTest, APurchaseIsAnsweredOnceAndOnlyByAReadyStore) {
    std::vector<std::tuple<bool, int, int, ErrorType>> results;
    const auto note = [&](bool bought, const IAPResult& result) {
        results.emplace_back(bought, result.ID, result.BuyNum, result.errorType);
    };
    Resources::OverrideText("KSDK/IAP/GooglePlay/IAPConfig", R"({"iAPConfig": [
        {"ID": 1, "Product_ID": "a", "BuyNum": 7, "Price": "1"}, {"ID": 2, "Product_ID": "b", "BuyNum": 9}]})");
    IAPManager::Create();
    IAPManager& store = *IAPManager::Instance();
    // The store is not ready before the first frames, so this request opens no purchase and its
    // callback is never called.
    store.BuyProduct(1, note);
    EXPECT_EQ(store.GetProdectPrice(1), "");
    RunFrames();
    EXPECT_EQ(store.GetProdectPrice(1), "1");
    EXPECT_EQ(store.GetBuyNumByID(3), -1);
    store.BuyProduct(3, note);
    EXPECT_FALSE(Dialog());

    // The request for product 2 replaces the pending one for product 1, so each round gives one
    // result, for ID 2. Answer 0 cancels and reports an amount of 0; answer 1 buys and reports the
    // configured 9.
    for (const int answer : {0, 1}) {
        store.BuyProduct(1, note);
        store.BuyProduct(2, note);
        Dialog()->Answer(answer);
        RunFrames();
    }
    // No purchase is pending any more, so this late result reaches no callback and the list keeps
    // its two entries.
    store.BuyResult(IAPResult(1));
    EXPECT_FALSE(Dialog());
    EXPECT_EQ(results, (decltype(results){{false, 2, 0, ErrorType::User_Canceled}, {true, 2, 9, ErrorType::None}}));
}

}  // namespace
}  // namespace lantern::K_SDK

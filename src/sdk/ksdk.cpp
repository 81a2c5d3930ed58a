/*
 * Brings up the SDK layer and keeps it running on the object "K_SDK". Instance() finds or makes
 * the single component, Init() then creates the services one after another, and Start() launches
 * three routines that watch the network, wait for the font and add up play time. Messages from the
 * device arrive by method name and are passed to the handler members or to EventCenter. The
 * routines and handlers share the component's public fields, so a change to StartNetWorkCheck
 * takes effect while the game runs.
 */
#include "sdk/ksdk.h"

#include <fmt/core.h>

#include "assets/asset.h"
#include "core/event_center.h"
#include "core/log.h"
#include "core/storage/user_data.h"
#include "core/timers/delay_call_action.h"
#include "core/timers/time_mgr.h"
#include "engine/application_setup.h"
#include "engine/input/input.h"
#include "engine/io/preferences.h"
#include "engine/io/text_asset.h"
#include "engine/net/network.h"
#include "engine/scene/schema.h"
#include "platform/device.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/analytics/analyze_init.h"
#include "sdk/clock/get_server_time.h"
#include "sdk/native/android_java_class_mgr.h"
#include "sdk/platform_flags.h"
#include "sdk/store/iap_manager.h"
#include "sdk/tools.h"

namespace lantern {
namespace {

namespace Tools = K_SDK::Tools;
using K_SDK::EventCenter;
using K_SDK::EventCenterName;

constexpr int kPlayTimeInterval = 5;
constexpr int kNetworkCheckInterval = 3;
constexpr int kChinese = 1;
constexpr int kEnglish = 2;
constexpr int kJapanese = 6;

// `made` outlives the object: once it is set, a destroyed KSDK is not made again and Instance()
// returns null.
struct State {
    Ref<KSDK> instance;
    bool made = false;
};

// The alert has one button, as the second text is empty, and pressing it quits the game. English
// is the default case, so a new language code falls back to it.
void ShowNetworkAlert() {
    const auto show = [](const char* title, const char* message, const char* button) {
        Tools::ShowNativeAlert(title, message, button, "", [] { App().Quit(); });
    };
    switch (KSDK::GetNowLanguage()) {
        case kChinese:
            return show("网络错误",
                        "请打开网络后重启游戏，独立游戏不易，广告是我们唯一的收入来源，还请支持与理解，谢谢！",
                        "退出游戏");
        case kJapanese:
            return show("ネットワークエラー",
                        "ネットを開けってゲームを再開してください、ゲームの開発をサポートしてありがとうございます。",
                        "クローズ");
        default:
            return show("Network error",
                        "Please enable network and try again, indie game development is not easy, please understand "
                        "and support us!",
                        "Exit");
    }
}

}  // namespace

// These strings are the names that the device's messages carry, so they must stay the same even
// when a method is renamed.
void KSDK::Describe(Schema<KSDK>& schema) {
    schema.Method("AlertCallBack", &KSDK::AlertCallBack)
        .Method("PrivacyCall", &KSDK::PrivacyCall)
        .Method("IdafCallBack", &KSDK::IdafCallBack)
        .Method("UnZipCallBack", &KSDK::UnZipCallBack);
}

KSDK* KSDK::Instance() {
    State& state = App().Slot<State>();
    if (!state.made && App().IsRunning()) {
        // Set before the search and the creation, so that a nested call to Instance() cannot make
        // a second object.
        state.made = true;
        // A singleton that lives below "K_SDK" may have made the object already.
        state.instance = Scene::Instance().FindComponent<KSDK>();
        if (!state.instance) {
            state.instance = Kestrin::Core::ComponentSingletonCreator::CreateComponentOnObject<KSDK>("K_SDK", true);
        }
    }
    if (!state.instance) Log::w(" KSDK is NUll");
    return state.instance.Get();
}

const std::string& KSDK::ChannelName() {
    return K_SDK::KSDKSetting::GetChannelName();
}

// The order matters: the delay runner must exist before DelayStart uses it at the end. m_IsSdkInit
// turns true last, so IsSdkInit() stays false while the services are being created.
void KSDK::Init(bool) {
    if (m_IsSdkInit) return;
    Log::i("===KSDK init");
    App().targetFrameRate = 60;
    App().neverSleep = true;
    K_SDK::DelayCallAction::Create();
    GetServerTime();
    AnalyzeInit::Init();
    AdManager::Create();
    IAPManager::Create();
    Kestrin::Core::TimeMgr::Instance();

    Log::i(fmt::format("===渠道: {} --渠道ID:{}", Tools::GetChannelStr(), static_cast<int>(Tools::GetChannelID())));
    Log::w("===版本:" + Tools::GetAppVersion() + "_" + Tools::GetAppVersionCode());
    EventCenter::AddEvent(this, EventCenterName::PlayVideoName, [](const std::any& network) {
        Log::i("KSDK====播放激励 " + EventCenter::TextOf(network) + " 广告");
    });
    EventCenter::AddEvent(this, EventCenterName::PlayInterstitialName, [](const std::any& network) {
        Log::i("KSDK====播放插页 " + EventCenter::TextOf(network) + " 广告");
    });
    K_SDK::DelayCallAction::Instance()->DelayStart(0.5f, Tools::InitSelfCrash);
    m_IsSdkInit = true;
}

// A time of zero or less means that the clock has none yet; only then is a request started.
void KSDK::GetServerTime() {
    if (K_SDK::GetServerTime::NTPServerTime() <= 0) K_SDK::GetServerTime::DataStandardTime();
}

void KSDK::ShowWeb(const std::string& url) {
    if (K_SDK::Platform::IsEditor()) return OpenURL(url);
    ShowWebView(url);
}

void KSDK::ShowWebView(const std::string& url) {
    AndroidJavaClassMgr::Instance().ShowPrivacyWeb(url);
}

// The handler is kept because UnZipCallBack reads it later, and the helper gets the member since
// the argument has been moved from. A second call replaces the kept handler.
void KSDK::UnZip(const std::string& path, const std::string& destination, UnZipHandler onUnZipCallBack) {
    OnUnZipCallBack = std::move(onUnZipCallBack);
    K_SDK::ZipHelper::AsyncUnZip(path, destination, OnUnZipCallBack, "");
}

// Asks about the 6x6 block size only.
bool KSDK::CheckSupportASTC() {
    return Device::Instance().system->SupportsAstc6x6();
}

// Chinese is decided by Tools, the rest by the system language: "ja" gives 6, while "ko" or "en"
// gives 2.
int KSDK::GetNowLanguage() {
    if (Tools::IsChinese()) return kChinese;
    return App().Setup().systemLanguage == "ja" ? kJapanese : kEnglish;
}

void KSDK::AlertCallBack(const std::string& button) {
    // A copy, as the handler may show another alert.
    if (const auto handler = OnAlertCallBack) handler(button);
}

// The handler runs before the preference is written, so inside it "GamePrivacyOk" still has its
// earlier value.
void KSDK::PrivacyCall(const std::string&) {
    Log::i("=====同意了隐私协议========");
    if (const auto handler = OnPrivacyCall) handler();
    Preferences::Instance().SetInt("GamePrivacyOk", 1);
}

// Tools receives the identifier before the event goes out to the listeners.
void KSDK::IdafCallBack(const std::string& identifier) {
    Log::i("==IOS IDFA:" + identifier);
    Tools::SetIOSADFA(identifier);
    EventCenter::SendEvent(EventCenterName::IDFA, identifier);
}

// Only the exact text "1" counts as success; "0" or an empty text is a failure. The handler's
// second argument is empty either way.
void KSDK::UnZipCallBack(const std::string& result) {
    if (const auto handler = OnUnZipCallBack) handler(result == "1", "");
}

void KSDK::Start() {
    StartRoutine(WatchNetwork());
    StartRoutine(WaitForFont());
    StartRoutine(CountPlayTime());
}

void KSDK::Update() {
    if (Input::KeyWasReleased(Key::Escape)) AdManager::Instance()->ExitGame();
}

// Waits before each check, so the first comes after 3 seconds, and setting StartNetWorkCheck later
// takes effect at the next one. While it is off, the network is not asked. The first failed check
// ends the loop, so the alert is shown once and watching stops.
Routine KSDK::WatchNetwork() {
    do {
        co_await Seconds(kNetworkCheckInterval);
    } while (!StartNetWorkCheck || Network::Instance().IsReachable());
    ShowNetworkAlert();
}

// Runs once: if the bundle cannot be had after all, the routine ends and m_Font stays null.
Routine KSDK::WaitForFont() {
    co_await Until([] { return Kestrin::Asset::Asset::HasAb("font"); });
    const AssetBundlePtr bundle = Kestrin::Asset::Asset::GetAssetBundle("font");
    if (!bundle) co_return;
    for (const auto& font : bundle->LoadAll<FontAsset>()) {
        // The first font with "HanSans" in its name is kept; later matches do not replace it.
        if (!m_Font && font->Name().find("HanSans") != std::string::npos) m_Font = font;
    }
}

// Each interval is added at its start: by second 12 the additions at 0, 5 and 10 have made 15.
Routine KSDK::CountPlayTime() {
    while (true) {
        Kestrin::Core::UserData::GetData().AddTotalTime(kPlayTimeInterval);
        co_await Seconds(kPlayTimeInterval);
    }
}

}  // namespace lantern

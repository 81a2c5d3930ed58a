#include "platform/desktop/desktop_device.h"

#include <gmock/gmock.h>

#include "core/log.h"
#include "engine/io/preferences.h"
#include "platform/device.h"
#include "replay/script.h"
#include "sdk/ksdk.h"
#include "sdk/native/android_java_class_mgr.h"
#include "sdk/tools.h"
#include "support/folders.h"
#include "support/walkthrough.h"

namespace lantern {
namespace {

using testing::ElementsAre;

// The real game as shipped, in German, with a browser that only notes what it is given.
class DesktopDeviceTest : public testing::Test {
protected:
    PlayerOptions Options() {
        PlayerOptions options;
        options.setup.systemLanguage = "de";
        options.setup.logSink = [this](LogLevel, const std::string& line) { m_Log += line + '\n'; };
        options.prepare = [this] {
            Log::SetForceOpenLog(true);
            DesktopHost::Instance().openInBrowser = [this](const std::string& url) {
                m_Opened.push_back(url);
                return true;
            };
        };
        return options;
    }

    void Play(const char* lines) { m_Game.Play(lines); }
    void GoToTitle() { Play("talk\ntalk\nrestart\nexpect shown BtnStore"); }

    // The log and the addresses are declared before the game, because its callbacks write to them.
    // They are thus built before it and destroyed after it.
    std::string m_Log;
    std::vector<std::string> m_Opened;
    Playthrough m_Game{Options()};
};

TEST_F(DesktopDeviceTest, TheSdkStartsOnceAndInOrder) {
    Play("wait 1");
    std::size_t at = 0;
    for (const char* line :
         {"===KSDK init", "==本地时间:==", "未发现 TalkingData", "Crash reporting: started", "===AdManager init",
          "配置初始成功", "===渠道: C_GooglePlay --渠道ID:40", "===版本:", "==注册MAX广告插件", "OnRewardedAdLoaded"}) {
        // Each search starts where the previous line was found, so a line that is logged too early
        // counts as missing.
        at = m_Log.find(line, at);
        ASSERT_NE(at, m_Log.npos) << line << " is missing or early in\n" << m_Log;
    }
    // With the log emptied, whatever a second Init logs would show up below.
    m_Log.clear();
    KSDK::Instance()->Init();
    EXPECT_EQ(m_Log, "");
}

TEST_F(DesktopDeviceTest, TheStoreGivesGoldForAWholeVideoAndAConfirmedPurchase) {
    GoToTitle();
    // The purse tells which steps pay: the video closed early leaves it at 2, the whole one makes
    // it 3, the cancelled purchase adds nothing and the confirmed one adds 5, which makes 8.
    Play(R"(tap BtnStore
            expect text Window_Store/Purse 2
            tap BtnFreeGold
            tap BtnYes
            expect text Countdown 2
            tap BtnCloseAd
            wait 4
            expect text Window_Store/Purse 2
            tap BtnFreeGold
            tap BtnYes
            expect text Window_Store/Purse 3
            tap Product3
            expect text Price $2.99
            expect text Device_Store Übungsladen
            tap BtnCancelPurchase
            allow error 购买成功
            tap Product2
            tap BtnConfirmPurchase
            expect text Window_Store/Purse 8)");
}

TEST_F(DesktopDeviceTest, AMissionsVideoComesBackUntilItHasBeenWatched) {
    for (const char* walk : {"playthrough/01-roadside.walk", "playthrough/02-clearing.walk"}) {
        Script::FromFile(TestFile(walk)).Run(m_Game.GetPlayer());
    }
    // The missing key has to be checked before the restart, since the video that comes back
    // afterwards is watched to its end and sets it.
    Play(R"(tap BtnCloseAd
            wait 4
            expect no key GoMission3VideoAd
            restart
            tap BtnContinue
            expect shown Device_RewardedAd
            expect key GoMission3VideoAd)");
}

TEST_F(DesktopDeviceTest, DialogsAnswerThroughTheNativeMessages) {
    GoToTitle();
    std::vector<int> pressed;
    const auto alert = [&](const char* second) {
        K_SDK::Tools::ShowNativeAlert(
            "Title", "Message", "One", second, [&] { pressed.push_back(1); }, [&] { pressed.push_back(2); });
    };
    alert("Two");
    Play("tap BtnSecond");
    alert("");
    Play("expect no shown BtnSecond\ntap BtnFirst");
    EXPECT_THAT(pressed, ElementsAre(2, 1));

    AndroidJavaClassMgr& java = AndroidJavaClassMgr::Instance();
    java.ShowLoading("", "Wait");
    // While the loading window is up, a tap on the title must not get through. The same button is
    // tapped again further down, once the windows are gone.
    EXPECT_THROW(Play("tap BtnStore"), ReplayError);
    java.HideLoading();

    java.ShowPrivacy("Title", "Content", R"({"Terms": "", "Policy": "https://example.org/policy"})", "Agree");
    // The links are numbered in the order written, Terms before Policy. Link1 only raises a
    // notice, which has to be dismissed before Link2 can be tapped.
    Play("tap Link1\ntap BtnDismiss\ntap Link2\ntap BtnAgree\ntap BtnStore");
    EXPECT_THAT(m_Opened, ElementsAre("https://example.org/policy"));
    EXPECT_EQ(Preferences::Instance().GetInt("GamePrivacyOk"), 1);
}

TEST_F(DesktopDeviceTest, ALinkThatIsNotSetOrNoWebPageSaysSo) {
    GoToTitle();
    Play("tap BtnMoreGames\nexpect text Device_NoLink Für diesen Link ist keine Adresse hinterlegt.\ntap BtnDismiss");
    OpenURL("file:///bin/sh");
    Play("expect text Device_NoBrowser file:///bin/sh\ntap BtnDismiss");
    // Neither the link without an address nor the file address may get as far as the browser.
    EXPECT_THAT(m_Opened, testing::IsEmpty());
}

}  // namespace
}  // namespace lantern

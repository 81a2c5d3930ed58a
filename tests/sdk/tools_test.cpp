/*
 * Checks the general helpers of the SDK: channel, device id, device queries, calendar, duration
 * texts and MD5. Inputs come from overridden resource texts, files in the test's data folder and
 * the device clock, which stands still unless a test sets the time. Values that are kept after the
 * first read need a restart or an explicit reload before a new input counts.
 */
#include "sdk/tools.h"

#include <fmt/core.h>

#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "sdk/clock/get_server_time.h"
#include "sdk/native/android_java_class_mgr.h"
#include "sdk_layer_test.h"

namespace lantern::K_SDK {
namespace {

using ToolsTest = SdkLayerTest;
using enum ChannelID;

TEST_F(ToolsTest, TheChannelComesFromTheSettingOrElseThePackageName) {
    // A channel named in the setting wins over the package, as TapTap does over huawei. With Home
    // the package name decides, and com.mine.baidu shows that the order of the checks matters: it
    // gives C_MI, not a channel for baidu.
    const std::tuple<const char*, const char*, ChannelID> cases[] = {
        {"", "com.example.huawei", C_GooglePlay}, {"TapTap", "com.example.huawei", C_TapTap},
        {"Home", "com.example.HuaWei", C_HuaWei}, {"Home", "com.mine.baidu", C_MI},
        {"Home", "com.example.quick", C_TapTap},  {"Home", "com.example", C_Other},
    };
    for (const auto& [name, package, channel] : cases) {
        // The channel setting is kept once read, so each case needs a fresh start.
        Restart();
        Resources::OverrideText("KSDK/KSDKSetting", fmt::format(R"({{"channelName": "{}"}})", name));
        Resources::OverrideText("Desktop", fmt::format(R"({{"packageName": "{}"}})", package));
        EXPECT_EQ(Tools::GetChannelID(), channel) << name << ' ' << package;
    }
}

TEST_F(ToolsTest, TheChannelSettingIsKeptUntilReloadedAndReadsAsGooglePlayWhenMissing) {
    Resources::OverrideText("KSDK/KSDKSetting", R"({"channelName": "Home"})");
    EXPECT_EQ(KSDK::ChannelName(), "Home");
    Resources::OverrideText("KSDK/KSDKSetting", std::nullopt);
    EXPECT_EQ(KSDK::ChannelName(), "Home");
    EXPECT_FALSE(Logged("KSDKSetting.json 配置文件错误!"));
    // Passing true forces a new read, which now finds the setting missing, logs the error and
    // falls back to GooglePlay.
    EXPECT_EQ(KSDKSetting::GetChannelName(true), "GooglePlay");
    EXPECT_TRUE(Logged("----------Resources/KSDK/KSDKSetting.json 配置文件错误!----------"));
}

TEST_F(ToolsTest, TheDeviceIdOutlivesItsFilesButNotAForeignCopy) {
    const std::string id = Tools::GetDeviceID();
    EXPECT_EQ(id.size(), 32u);
    // With both files gone the id must come from elsewhere, and reading it writes the internal
    // file again.
    std::filesystem::remove(m_DataDir / "device");
    std::filesystem::remove(m_DataDir / "internal/device");
    EXPECT_EQ(Tools::GetDeviceID(), id);
    EXPECT_EQ(ReadWholeFile(m_DataDir / "internal/device"), id);

    // WriteFileAtomically returns a value that tests false on success. The outer file now
    // disagrees with the internal one, and neither is believed: a new id is made.
    ASSERT_FALSE(WriteFileAtomically(m_DataDir / "device", "foreign"));
    EXPECT_THAT(Tools::GetDeviceID(), testing::Not(testing::AnyOf(id, "foreign")));
}

TEST_F(ToolsTest, OffAndroidTheBridgeIsNeverAsked) {
    Device::Instance().platform = RuntimePlatform::WindowsPlayer;
    // Without a bridge each query has to give its fixed answer, such as 100 for the disk space,
    // and ExitGame has to return.
    Device::Instance().java = nullptr;
    Tools::ExitGame();
    EXPECT_EQ(Tools::GetDiskFreeSpace(), 100);
    EXPECT_TRUE(Tools::IsNotificationOpen());
    EXPECT_FALSE(Tools::isAppInstalled("com.example"));
    EXPECT_EQ(Tools::GetAppVersion() + Tools::GetAppVersionCode() + Tools::GetIdfa(), "");
    EXPECT_EQ(Tools::GetDeviceID(), Tools::GetDeviceID());
}

TEST_F(ToolsTest, TheCalendarFollowsTheKeptOffset) {
    m_Setup.utcOffset = std::chrono::hours(8);
    Restart();
    GetServerTime::DataStandardTime();
    // At UTC+8 the clock reads Wednesday 06:13:20, and adding 17:46:40 gives the midnight that
    // starts Thursday 16 November. Four days later is Monday the 20th.
    const std::int64_t midnight = kDeviceTime + 17 * 3600 + 46 * 60 + 40;
    EXPECT_EQ(Tools::GetStringTime(std::int64_t{60}), "2023-11-15 06:14:20");
    // Both results lie one second past a midnight: true gives the coming one, false the one that
    // began today.
    EXPECT_EQ(Tools::GetNow24TimeStamp(true), midnight + 1);
    EXPECT_EQ(Tools::GetNow24TimeStamp(false), midnight + 1 - 86400);
    EXPECT_EQ(Tools::GetNextWeekMondayTime(), midnight + 4 * 86400);

    EXPECT_EQ(Tools::InstallDay(), 0);
    GetServerTime::SetGetTime(midnight + 4 * 86400);
    // Calendar days are counted, not spans of 24 hours: from the 15th to the 20th makes 5, though
    // less than five full days have passed. Asked on a Monday, the next Monday is a week away, on
    // the 27th.
    EXPECT_EQ(Tools::InstallDay(), 5);
    EXPECT_EQ(Tools::GetNextWeekMondayTime(), midnight + 11 * 86400);

    // A timestamp out of range yields the epoch's date and a logged error.
    EXPECT_EQ(Tools::GetDateTime(INT64_MAX, true).ToString("yyyy-MM-dd"), "1970-01-01");
    EXPECT_TRUE(TakeError("时间戳转本地时间错误"));
}

TEST_F(ToolsTest, DurationsAreWrittenAsClockTexts) {
    // The columns are the seconds, FormatTime1 without and with forced hours, and FormatTime.
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second; FormatTime1 leaves the day out,
    // FormatTime puts it before a dot.
    const std::tuple<int, const char*, const char*, const char*> cases[] = {
        {0, "00:00", "00:00:00", "00:00:00"},
        {65, "01:05", "00:01:05", "00:01:05"},
        {3600, "1:00:00", "1:00:00", "01:00:00"},
        {90061, "1:01:01", "1:01:01", "1.01:01:01"},
    };
    for (const auto& [seconds, brief, full, span] : cases) {
        EXPECT_EQ(Tools::FormatTime1(seconds, false), brief);
        EXPECT_EQ(Tools::FormatTime1(seconds, true), full);
        EXPECT_EQ(Tools::FormatTime(seconds), span);
    }
}

TEST_F(ToolsTest, Md5MatchesRfc1321) {
    EXPECT_EQ(Tools::md5("a"), "0cc175b9c0f1b6a831c399e269772661");
    ASSERT_FALSE(WriteFileAtomically(m_DataDir / "file", "abc"));
    EXPECT_EQ(Tools::md5file(m_DataDir / "file"), "900150983cd24fb0d6963f7d28e17f72");
    // A file that cannot be read throws, so it cannot be mistaken for an empty one.
    EXPECT_THROW(Tools::md5file(m_DataDir / "missing"), std::runtime_error);
}

}  // namespace
}  // namespace lantern::K_SDK

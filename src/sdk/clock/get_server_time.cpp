/*
 * Keeps the time as one number, the Unix time at startup, to which a reader adds the seconds run
 * since. DataStandardTime seeds it from the device and launches the HTTP and NTP queries, whose
 * samples come back through ServerTimeUtil::AddTime. When two sources agree, SetGetTime replaces
 * the number and marks the clock trusted, which makes both query loops stop and later samples be
 * ignored.
 */
#include "sdk/clock/get_server_time.h"

#include <cstdlib>

#include <fmt/core.h>

#include "core/helpers/dictionary.h"
#include "core/log.h"
#include "engine/application.h"
#include "engine/base/time.h"
#include "engine/io/preferences.h"
#include "engine/net/network.h"
#include "sdk/clock/http_time_client.h"
#include "sdk/clock/ntp_time_client.h"
#include "sdk/clock/time_sources.h"
#include "sdk/ksdk.h"
#include "sdk/tools.h"

namespace lantern::K_SDK {
namespace {

constexpr int kAgreementSeconds = 100;
constexpr int kSecondsPerHour = 3600;

// The main thread's alone: queries post their samples to it.
struct State {
    bool isInit = false;
    bool isTrusted = false;
    std::int64_t base = 0;
    int utcOffset = 0;
    Dictionary<std::string, std::int64_t> timeDic;
};

State& Clock() {
    return App().Slot<State>();
}

// Stores the start, not the moment: 1,700,000,050 set 50.9 seconds into the run gives a base of
// 1,700,000,000, as the cast drops the fraction.
void SetNow(std::int64_t now) {
    Clock().base = now - static_cast<std::int64_t>(Time::SinceStartup());
}

std::string LocalText(std::int64_t seconds) {
    return Tools::GetDateTime(seconds, true).ToString(DataTimeExtensionConst::DateTimeFormatString);
}

// A stored value under 1 counts as missing. The division drops part hours toward zero: an offset
// of 19,800 seconds (5:30) is stored as 18,000.
int KeptUtcOffset() {
    Preferences& preferences = Preferences::Instance();
    if (preferences.GetInt(GetServerTime::kUtcOffsetKey) < 1) {
        const auto wholeHours = static_cast<int>(Time::UtcOffset().count()) / kSecondsPerHour;
        preferences.SetInt(GetServerTime::kUtcOffsetKey, wholeHours * kSecondsPerHour);
    }
    return preferences.GetInt(GetServerTime::kUtcOffsetKey);
}

Routine AskOnceReachable() {
    co_await Until(GetServerTime::HaveNetWork);
    GetServerTime::GetHttpTime();
    GetServerTime::GetNtpTime();
}

}  // namespace

void GetServerTime::DataStandardTime() {
    State& clock = Clock();
    if (std::exchange(clock.isInit, true)) return;
    clock.isTrusted = false;
    const std::int64_t now = LocalTime();
    SetNow(now);
    clock.utcOffset = KeptUtcOffset();
    Log::i(fmt::format("==本地时间:== {}   [{}] 时区:{} ({}小时)", now, LocalText(now), clock.utcOffset,
                       clock.utcOffset / kSecondsPerHour));

    const TimeSources& sources = TimeSources::Setting();
    if (!sources.Endpoints().empty() || !sources.NtpHosts().empty()) KSDK::Instance()->StartRoutine(AskOnceReachable());
}

void GetServerTime::SetGetTime(std::int64_t serverTime) {
    Log::i(fmt::format("==服务器时间:== {}   [{}]", serverTime, LocalText(serverTime)));
    SetNow(serverTime);
    Clock().isTrusted = true;
    Tools::InstallDay();
}

void GetServerTime::GetHttpTime() {
    HttpTimeClient::GetHttpTimeAsync();
}

void GetServerTime::GetNtpTime() {
    NTPTimeClient::GetTimeAsync();
}

std::int64_t GetServerTime::LocalTime() {
    return std::chrono::round<std::chrono::seconds>(Time::DeviceClock().time_since_epoch()).count();
}

bool GetServerTime::HaveNetWork() {
    return Network::Instance().IsReachable();
}

std::int64_t GetServerTime::NTPServerTime() {
    return Clock().base;
}

// Takes the time at startup, not the present one; SetNow is what converts.
void GetServerTime::SetNTPServerTime(std::int64_t value) {
    Clock().base = value;
}

bool GetServerTime::IsGetServerTime() {
    return Clock().isTrusted;
}

// Setting false lets AddTime accept samples again but does not restart query loops that have
// ended.
void GetServerTime::SetIsGetServerTime(bool value) {
    Clock().isTrusted = value;
}

int GetServerTime::UTC_Offset() {
    return Clock().utcOffset;
}

void GetServerTime::SetUTC_Offset(int value) {
    Clock().utcOffset = value;
}

void ServerTimeUtil::AddTime(const std::string& timeUrl, std::int64_t seconds) {
    State& clock = Clock();
    if (clock.isTrusted) return;
    // Each source has one entry, so a repeat replaces its older sample and a source cannot confirm
    // itself.
    clock.timeDic[timeUrl] = seconds;
    for (const auto& [source, sample] : clock.timeDic) {
        for (const auto& [otherSource, otherSample] : clock.timeDic) {
            // The limit is exclusive. With samples 1000, 1100 and then 1099, the first two are 100
            // apart and do not agree; the third is 99 from the first, so 1000 is adopted. Time
            // that passes between replies counts as difference.
            if (source != otherSource && std::abs(sample - otherSample) < kAgreementSeconds) {
                return GetServerTime::SetGetTime(sample);
            }
        }
    }
}

}  // namespace lantern::K_SDK

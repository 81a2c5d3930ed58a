#include <cstdlib>

#include <fmt/core.h>

#include "core/helpers/text.h"
#include "engine/base/time.h"
#include "engine/io/preferences.h"
#include "sdk/clock/get_server_time.h"
#include "sdk/tools.h"

namespace lantern::K_SDK::Tools {
namespace {

using namespace std::chrono;
using Clock = K_SDK::GetServerTime;

constexpr const char* kInstallDayKey = "kestInstallDay";

// Now, as a UTC date that is moved by the kept offset if asked.
DateTime Today(bool withOffset) {
    return GetDateTime(GetNowTimeStamp() + (withOffset ? Clock::UTC_Offset() : 0), false);
}

std::int64_t LocalMidnight(const DateTime& date, days later) {
    return GetTimeStamp({floor<days>(date.reading) + later});
}

std::string NowAsText(std::int64_t offsetTime, std::string_view format) {
    const int utcOffset = Preferences::Instance().GetInt(Clock::kUtcOffsetKey);
    return GetDateTime(GetNowTimeStamp() + offsetTime + utcOffset, false).ToString(format);
}

}  // namespace

std::int64_t GetNowTimeStamp() {
    return Clock::NTPServerTime() + static_cast<std::int64_t>(Time::SinceStartup());
}

std::int64_t GetServerTime() {
    return GetNowTimeStamp();
}

bool IsGetServerTime() {
    return Clock::IsGetServerTime();
}

DateTime GetDateTime(std::int64_t timeStamp, bool toLocal) {
    return DateTimeExtension::ToDateTime(timeStamp, toLocal).value_or(DateTime());
}

std::int64_t GetTimeStamp(const DateTime& dt) {
    return DateTimeExtension::ToTimestamp(dt);
}

std::int64_t GetAfterTime(int hour) {
    return GetNowTimeStamp() + seconds(hours(hour)).count();
}

std::int64_t GetNow24TimeStamp(bool isUTC_Offset) {
    return LocalMidnight(Today(isUTC_Offset), days(1)) + 1;
}

std::int64_t GetNow24OverTimeStamp() {
    return GetNow24TimeStamp(true) - GetNowTimeStamp();
}

std::string GetStringTime(std::int64_t offsetTime) {
    return NowAsText(offsetTime, DataTimeExtensionConst::DateTimeFormatString);
}

std::string GetStringTime(std::string_view format) {
    return NowAsText(0, format);
}

std::int64_t GetNextWeekMondayTime() {
    const DateTime today = Today(true);
    return LocalMidnight(today, days(8 - today.DayOfWeek().iso_encoding()));
}

int GetDayFormTimeStamp(std::int64_t timestamp) {
    const auto sinceEpoch = GetDateTime(timestamp, false).reading.time_since_epoch();
    return static_cast<int>(std::abs(duration_cast<days>(sinceEpoch).count()));
}

int GetTotalDay(bool isLocal) {
    return GetDayFormTimeStamp(GetTimeStamp(Today(isLocal)));
}

int InstallDay() {
    Preferences& preferences = Preferences::Instance();
    if (preferences.GetInt(kInstallDayKey) == 0) preferences.SetInt(kInstallDayKey, GetTotalDay(true));
    return GetTotalDay(true) - preferences.GetInt(kInstallDayKey);
}

int Str2Int(std::string_view str) {
    return TryParseWhole<int>(str).value_or(0);
}

std::string FormatTime1(std::int64_t value, bool isHMSFomart) {
    const hh_mm_ss time(seconds(std::max<std::int64_t>(value, 0)) % days(1));
    const auto hour = time.hours().count();
    const std::string front = hour > 0 ? fmt::format("{}:", hour) : isHMSFomart ? "00:" : "";
    return fmt::format("{}{:02}:{:02}", front, time.minutes().count(), time.seconds().count());
}

std::string FormatTime(std::int64_t time) {
    const hh_mm_ss span{seconds(time)};
    const auto wholeDays = span.hours() / days(1);
    return fmt::format("{}{}{:02}:{:02}:{:02}", span.is_negative() ? "-" : "",
                       wholeDays > 0 ? fmt::format("{}.", wholeDays) : "", (span.hours() % days(1)).count(),
                       span.minutes().count(), span.seconds().count());
}

}  // namespace lantern::K_SDK::Tools

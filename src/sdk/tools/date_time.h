#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lantern::K_SDK {

// A reading of a wall clock, and whose clock it was.
struct DateTime {
    enum class Kind { Unspecified, Utc, Local };

    std::chrono::year_month_day Date() const;
    std::chrono::weekday DayOfWeek() const;
    std::chrono::hh_mm_ss<std::chrono::milliseconds> TimeOfDay() const;

    // Runs of y, M, d, H, m, s and f stand for the fields, padded to the run's length; the rest is copied.
    std::string ToString(std::string_view format) const;

    std::chrono::local_time<std::chrono::milliseconds> reading{};
    Kind kind = Kind::Unspecified;
};

namespace DataTimeExtensionConst {

inline constexpr std::string_view DateTimeFormatString = "yyyy-MM-dd HH:mm:ss";
inline constexpr std::string_view DateHmFormatString = "yyyy-MM-dd HH:mm";
inline constexpr std::string_view DateFormatString = "yyyy-MM-dd";
inline constexpr std::int64_t TiksUtc1970 = 621355968000000000;  // ticks of 100 ns since the year 1

}  // namespace DataTimeExtensionConst

// Unix time stamps to dates and back.
namespace DateTimeExtension {

// A date of unspecified kind counts as the device's local time.
std::int64_t ToTimestamp(const DateTime& dt, bool millisecond = false);

// Nothing, and an error line, outside the years 1 to 9999.
std::optional<DateTime> ToDateTime(std::int64_t timestamp, bool localTime, bool millisecond = false);
std::optional<DateTime> ToDateTime(std::string_view text, bool localTime, bool millisecond = false);

}  // namespace DateTimeExtension
}  // namespace lantern::K_SDK

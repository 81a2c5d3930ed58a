#include "sdk/tools/date_time.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/helpers/text.h"
#include "core/log.h"
#include "engine/base/time.h"

namespace lantern::K_SDK {
namespace {

using namespace std::chrono;

constexpr std::int64_t kFirstSecond = -DataTimeExtensionConst::TiksUtc1970 / 10'000'000;
constexpr std::int64_t kEndSecond = sys_seconds(sys_days(year(10000) / January / 1)).time_since_epoch().count();

seconds OffsetAt(milliseconds sinceEpoch) {
    // The system clock spans only a few centuries.
    constexpr auto kReach = duration_cast<milliseconds>(system_clock::duration::max());
    return Time::UtcOffset(system_clock::time_point(std::clamp(sinceEpoch, -kReach, kReach)));
}

std::optional<std::int64_t> FieldOf(const DateTime& time, char letter, std::size_t width) {
    switch (letter) {
        case 'y': return width > 2 ? int(time.Date().year()) : int(time.Date().year()) % 100;
        case 'M': return unsigned(time.Date().month());
        case 'd': return unsigned(time.Date().day());
        case 'H': return time.TimeOfDay().hours().count();
        case 'm': return time.TimeOfDay().minutes().count();
        case 's': return time.TimeOfDay().seconds().count();
        case 'f': return time.TimeOfDay().subseconds().count() / (width == 1 ? 100 : width == 2 ? 10 : 1);
        default: return std::nullopt;
    }
}

}  // namespace

year_month_day DateTime::Date() const {
    return year_month_day(floor<days>(reading));
}

weekday DateTime::DayOfWeek() const {
    return weekday(floor<days>(reading));
}

hh_mm_ss<milliseconds> DateTime::TimeOfDay() const {
    return hh_mm_ss(reading - floor<days>(reading));
}

std::string DateTime::ToString(std::string_view format) const {
    std::string text;
    while (!format.empty()) {
        const std::string_view run = format.substr(0, format.find_first_not_of(format.front()));
        const auto field = FieldOf(*this, run.front(), run.size());
        text += field ? fmt::format("{:0{}}", *field, run.size()) : std::string(run);
        format.remove_prefix(run.size());
    }
    return text;
}

std::int64_t DateTimeExtension::ToTimestamp(const DateTime& dt, bool millisecond) {
    milliseconds utc = dt.reading.time_since_epoch();
    // The offset depends on the moment that is being sought, so a first guess leads to it.
    if (dt.kind != DateTime::Kind::Utc) utc -= OffsetAt(utc - OffsetAt(utc));
    return millisecond ? utc.count() : duration_cast<seconds>(utc).count();
}

std::optional<DateTime> DateTimeExtension::ToDateTime(std::int64_t timestamp, bool localTime, bool millisecond) {
    const std::int64_t perSecond = millisecond ? 1000 : 1;
    if (timestamp < kFirstSecond * perSecond || timestamp >= kEndSecond * perSecond) {
        Log::e(fmt::format("时间戳转本地时间错误:{0}", timestamp));
        return std::nullopt;
    }
    const milliseconds utc(timestamp * (1000 / perSecond));
    if (!localTime) return DateTime{local_time<milliseconds>(utc), DateTime::Kind::Utc};
    return DateTime{local_time<milliseconds>(utc + OffsetAt(utc)), DateTime::Kind::Local};
}

std::optional<DateTime> DateTimeExtension::ToDateTime(std::string_view text, bool localTime, bool millisecond) {
    const auto timestamp = TryParseWhole<std::int64_t>(text);
    return timestamp ? ToDateTime(*timestamp, localTime, millisecond) : std::nullopt;
}

}  // namespace lantern::K_SDK

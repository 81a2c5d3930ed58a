#include "identity/play_time_rule.h"

#include <algorithm>

#include "core/http/www_request.h"
#include "core/storage/json_util.h"
#include "engine/base/utf8.h"
#include "engine/io/preferences.h"
#include "engine/scene/node.h"
#include "identity/identity_settings.h"
#include "sdk/tools.h"

namespace lantern {
namespace {

using K_SDK::DateTime;
using Kestrin::Core::JsonUtil;

constexpr const char* kCacheKey = "HolidayAndNotRestDay";
constexpr std::chrono::hours kPlayHour{20};

DateTime LocalTime(std::int64_t timeStamp) {
    return K_SDK::Tools::GetDateTime(timeStamp, true);
}

bool IsPlayDay(const DateTime& day, const std::string& calendarText) {
    const auto calendar = JsonUtil::FromJson<HolidayAndNotRestDay>(calendarText);
    if (!calendar) return false;
    const auto listedIn = [&](const auto& days) { return std::ranges::count(days, day.ToString("yyyyMMdd")) > 0; };
    const bool isWeekend = day.DayOfWeek().iso_encoding() >= std::chrono::Friday.iso_encoding();
    return listedIn(calendar->holiday) || (isWeekend && !listedIn(calendar->notrestday));
}

std::optional<std::string> CachedCalendar(const DateTime& day) {
    const std::string text = Preferences::Instance().GetString(kCacheKey);
    const auto cache = text.empty() ? std::nullopt : JsonUtil::FromJson<LocalHolidayAndNotRestDay>(text);
    return cache && LocalTime(cache->getTime).Date() == day.Date() ? std::optional(cache->msg) : std::nullopt;
}

}  // namespace

void AskWhetherMinorsMayPlay(std::function<void(bool mayPlay)> answer) {
    const std::int64_t now = K_SDK::Tools::GetServerTime();
    const DateTime local = LocalTime(now);
    if (local.TimeOfDay().hours() != kPlayHour) return answer(false);
    if (const auto cached = CachedCalendar(local)) return answer(IsPlayDay(local, *cached));

    auto& request = Node::Create("RequestRestTime").AddComponent<WWWRequest>();
    const auto onReply = [&request, now, local, answer = std::move(answer)](const std::string& text) {
        // JSON can hold nothing but well-formed UTF-8.
        const LocalHolidayAndNotRestDay cache{now, request.Failed() ? "" : EncodeUtf8(DecodeUtf8(text))};
        Preferences::Instance().SetString(kCacheKey, JsonUtil::ToJson(cache));
        request.GetNode().Destroy();
        answer(IsPlayDay(local, cache.msg));
    };
    request.StartRoutine(
        request.IRequest(IdentitySettings::Setting().calendarUrl + "/api/getHolidayDate.php", onReply));
}

}  // namespace lantern

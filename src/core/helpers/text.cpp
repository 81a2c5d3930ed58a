#include "core/helpers/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <regex>

#include <fmt/core.h>

#include "engine/application.h"

namespace lantern {
namespace {

struct SharedBuilder {
    std::string text;
};

template <class T>
std::optional<T> ParseAll(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

// Takes `mark` off one end of `text`, if it is there.
bool Strip(std::string_view& text, std::string_view mark) {
    if (text.starts_with(mark)) {
        text = Trimmed(text.substr(mark.size()));
    } else if (text.ends_with(mark)) {
        text = Trimmed(text.substr(0, text.size() - mark.size()));
    } else {
        return false;
    }
    return true;
}

// Takes the sign off `text`, whichever way it is written; true for a negative.
bool StripSign(std::string_view& text) {
    if (text.starts_with('(') && text.ends_with(')')) return Strip(text, "(") && Strip(text, ")");
    return !Strip(text, "+") && Strip(text, "-");
}

// Whether that put a digit in front, as 99 becomes 100.
bool AddOneInLastPlace(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return false;
        }
        *digit = '0';
    }
    digits.insert(0, "1");
    return true;
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string> SplitAt(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

bool IsAllDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

template <class T>
std::optional<T> TryParseWhole(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return ParseAll<T>(text);
}

template std::optional<int> TryParseWhole(std::string_view);
template std::optional<std::int64_t> TryParseWhole(std::string_view);

std::optional<float> TryParseFloat(std::string_view text) {
    constexpr std::string_view kCurrency = "¤";
    text = Trimmed(text);
    const bool hadCurrency = Strip(text, kCurrency);
    const bool negative = StripSign(text);
    if (!hadCurrency) Strip(text, kCurrency);
    if (text.find_first_of("0123456789.") != 0) return std::nullopt;

    // Separators count only in the whole part.
    const std::string_view whole = text.substr(0, text.find_first_not_of("0123456789,"));
    std::string plain(whole);
    std::erase(plain, ',');
    plain += text.substr(whole.size());

    const std::optional<float> value = ParseAll<float>(plain);
    if (!value) return std::nullopt;
    return negative ? -*value : *value;
}

std::string ToUpToTwoDecimals(double value) {
    if (!std::isfinite(value)) return fmt::format("{}", value);
    // The format first takes the number to fifteen significant digits, so that 12.345 rounds up as it reads.
    const std::string scientific = fmt::format("{:.14e}", std::fabs(value));
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, 14);
    int point = std::stoi(scientific.substr(17)) + 1;  // how many of the digits stand before the point
    const int kept = point + 2;
    if (kept < 0) return "";
    if (kept < static_cast<int>(digits.size())) {
        const bool up = digits[kept] >= '5';
        digits.resize(kept);
        if (up && AddOneInLastPlace(digits)) ++point;
    }

    std::string whole = point > 0 ? digits.substr(0, point) : "";
    whole.resize(std::max(point, 0), '0');
    std::string fraction =
        (point < 0 ? std::string(-point, '0') : "") + digits.substr(std::clamp<int>(point, 0, digits.size()));
    whole.erase(0, whole.find_first_not_of('0'));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    if (whole.empty() && fraction.empty()) return "";
    return (value < 0 ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

std::string& StringUtil::GetShareStringBuilder() {
    std::string& builder = App().Slot<SharedBuilder>().text;
    builder.clear();
    return builder;
}

namespace EngineExtensions {

int ToInt(std::string_view fromInt, int defaultValue) {
    if (std::ranges::count(fromInt, '.') == 1) fromInt = fromInt.substr(0, fromInt.find('.'));
    return TryParseWhole<int>(fromInt).value_or(defaultValue);
}

std::int64_t ToLong(std::string_view fromInt, std::int64_t defaultValue) {
    return TryParseWhole<std::int64_t>(fromInt).value_or(defaultValue);
}

float ToFloat(std::string_view fromFloat, float defaultValue) {
    return TryParseFloat(fromFloat).value_or(defaultValue);
}

std::string GetLastSuffix(std::string_view str, std::string_view value) {
    const std::size_t at = str.rfind(value);
    return at >= str.size() ? std::string() : std::string(str.substr(at + 1));
}

std::vector<std::string> Split_Regex(const std::string& target, const std::string& value) {
    const std::regex separator(value);
    std::vector<std::string> pieces;
    auto rest = target.begin();
    for (std::sregex_iterator match(target.begin(), target.end(), separator), end; match != end; ++match) {
        pieces.emplace_back(rest, (*match)[0].first);
        for (std::size_t group = 1; group < match->size(); ++group) {
            if ((*match)[group].matched) pieces.push_back(match->str(group));
        }
        rest = (*match)[0].second;
    }
    pieces.emplace_back(rest, target.end());
    return pieces;
}

std::string _ToDayHourMin(std::int64_t second) {
    const auto total = static_cast<std::int32_t>(second);
    const int days = total / 86400;
    const int hours = total / 3600 % 24;
    const int minutes = total / 60 % 60;
    if (days > 0) return fmt::format("{0}天{1}时", days, hours);
    if (hours > 0) return fmt::format("{0}时{1}分", hours, minutes);
    if (minutes > 0) return fmt::format("{0}分{1}秒", minutes, total % 60);
    return fmt::format("{0}秒", total);
}

std::string _ToMinSecond(std::int64_t second) {
    const auto total = static_cast<std::int32_t>(second);
    return fmt::format("{:0>2}:{:0>2}", total / 60, total % 60);
}

}  // namespace EngineExtensions
}  // namespace lantern

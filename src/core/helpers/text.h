#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lantern {

// `text` without the white space around it.
std::string_view Trimmed(std::string_view text);
// True for empty text too.
bool IsAllDigits(std::string_view text);
// Empty pieces are kept, so there is always at least one.
std::vector<std::string> SplitAt(std::string_view text, char separator);

// As ToLong and ToFloat read them, but nothing for text that is no such number. T is int or std::int64_t.
template <class T>
std::optional<T> TryParseWhole(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);

// `value` as the custom numeric format "##.##" writes it: at most two decimals, rounded half away from zero, with no
// zero before the point or after the last decimal, so that 0.5 gives ".5" and a value that rounds to 0 gives nothing.
std::string ToUpToTwoDecimals(double value);

// The library's one text builder.
class StringUtil {
public:
    // Emptied on every call, so finish one text before asking again.
    static std::string& GetShareStringBuilder();
};

namespace EngineExtensions {

// Whole numbers with an optional sign and surrounding white space. ToInt cuts off a fraction; ToLong refuses one.
int ToInt(std::string_view fromInt, int defaultValue = 0);
std::int64_t ToLong(std::string_view fromInt, std::int64_t defaultValue = 0);
// Also accepts thousands separators, an exponent, a trailing sign, parentheses for a negative and the sign "¤".
float ToFloat(std::string_view fromFloat, float defaultValue = 0);

// The text after the first character of the last occurrence of `value`.
std::string GetLastSuffix(std::string_view str, std::string_view value);
// Splits at every match of the regular expression `value`; what its groups capture is kept between the pieces.
std::vector<std::string> Split_Regex(const std::string& target, const std::string& value);

// The two largest units of a time span, such as "1天1时".
std::string _ToDayHourMin(std::int64_t second);
// Minutes and seconds, such as "01:15".
std::string _ToMinSecond(std::int64_t second);

}  // namespace EngineExtensions
}  // namespace lantern

#include "identity/id_number.h"

#include <array>
#include <cctype>
#include <chrono>
#include <optional>

#include "core/helpers/text.h"
#include "engine/base/time.h"
#include "sdk/tools.h"

namespace lantern::IdNumber {
namespace {

using namespace std::chrono;

constexpr std::string_view kRegions =
    "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x71x81x82x91";
constexpr std::size_t kBirthDateStart = 6;
constexpr std::size_t kBirthDateLength = 8;

std::optional<year_month_day> BirthDate(std::string_view number) {
    if (number.size() < kBirthDateStart + kBirthDateLength) return std::nullopt;
    const std::string_view text = number.substr(kBirthDateStart, kBirthDateLength);
    if (!IsAllDigits(text)) return std::nullopt;
    const int digits = EngineExtensions::ToInt(text);
    const year_month_day date = year(digits / 10000) / (digits / 100 % 100) / (digits % 100);
    return date.ok() && date.year() > year(0) ? std::optional(date) : std::nullopt;
}

// ISO 7064 MOD 11-2.
char CheckCharacter(std::string_view digits) {
    constexpr std::array kWeights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    int sum = 0;
    for (std::size_t index = 0; index < kWeights.size(); ++index) sum += kWeights[index] * (digits[index] - '0');
    return "10x98765432"[sum % 11];
}

}  // namespace

bool IsValid(std::string_view number) {
    if (number.size() != kLength) return false;
    const std::string_view digits = number.substr(0, kLength - 1);
    return IsAllDigits(digits) && kRegions.find(digits.substr(0, 2)) != kRegions.npos && BirthDate(number) &&
           CheckCharacter(digits) == std::tolower(static_cast<unsigned char>(number.back()));
}

int Age(std::string_view number) {
    const auto birth = BirthDate(number);
    if (!birth) return 0;
    const year_month_day today = K_SDK::Tools::GetDateTime(Time::UnixSeconds(), true).Date();
    const bool birthdayAhead = today.month() / today.day() < birth->month() / birth->day();
    return static_cast<int>(today.year()) - static_cast<int>(birth->year()) - (birthdayAhead ? 1 : 0);
}

}  // namespace lantern::IdNumber

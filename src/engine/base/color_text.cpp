/*
 * Turns a colour name into its '#' notation, widens that to eight hex digits and splits the number
 * into four channels. Whatever does not fit gives `nullopt`.
 */
#include "engine/base/color_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

namespace lantern {
namespace {

constexpr std::pair<std::string_view, std::string_view> kColorNames[]{
    {"aqua", "#0ff"},      {"black", "#000"},     {"blue", "#00f"},     {"cyan", "#0ff"},      {"fuchsia", "#f0f"},
    {"gray", "#808080"},   {"green", "#008000"},  {"grey", "#808080"},  {"lime", "#0f0"},      {"magenta", "#f0f"},
    {"maroon", "#800000"}, {"navy", "#000080"},   {"olive", "#808000"}, {"orange", "#ffa500"}, {"purple", "#800080"},
    {"red", "#f00"},       {"silver", "#c0c0c0"}, {"teal", "#008080"},  {"white", "#fff"},     {"yellow", "#ff0"},
};

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    // Takes `unsigned char`, as `tolower` is undefined for negative values.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& [name, notation] : kColorNames) {
        // The replacement starts with '#', so no later name can match it.
        if (std::ranges::equal(text, name, {}, lower)) text = notation;
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);

    std::string digits;
    // Short forms double each digit: "0f8" becomes "00ff88", and then "00ff88ff" with full alpha.
    for (const char digit : text) digits.append(text.size() <= 4 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "ff";

    std::uint32_t rgba = 0;
    const char* const end = digits.data() + digits.size();
    // Five digits or a stray letter fail here, as all eight must be read.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace lantern

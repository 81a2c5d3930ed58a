#include "engine/render/rich_text.h"

#include <array>
#include <charconv>
#include <cstdint>

#include "engine/base/utf8.h"

namespace lantern {
namespace {

constexpr std::u32string_view kOpening = U"<color=";
constexpr std::u32string_view kClosing = U"</color>";

constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kColorNames{{
    {"black", "#000000"},
    {"blue", "#0000ff"},
    {"cyan", "#00ffff"},
    {"green", "#008000"},
    {"grey", "#808080"},
    {"magenta", "#ff00ff"},
    {"orange", "#ffa500"},
    {"red", "#ff0000"},
    {"white", "#ffffff"},
    {"yellow", "#ffff00"},
}};

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, digits] : kColorNames) {
        if (text == name) text = digits;
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t rgba = 0;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) return std::nullopt;
    if (text.size() == 7) rgba = rgba << 8 | 0xff;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

RichText RichText::Parse(std::string_view text) {
    const std::u32string source = DecodeUtf8(text);
    RichText rich;
    std::vector<Color> open;
    for (std::u32string_view rest = source; !rest.empty();) {
        if (rest.starts_with(kClosing) && !open.empty()) {
            open.pop_back();
            rest.remove_prefix(kClosing.size());
            continue;
        }
        if (const std::size_t end = rest.starts_with(kOpening) ? rest.find(U'>') : rest.npos; end != rest.npos) {
            if (const auto color = ParseColor(EncodeUtf8(rest.substr(kOpening.size(), end - kOpening.size())))) {
                open.push_back(*color);
                rest.remove_prefix(end + 1);
                continue;
            }
        }
        rich.characters.push_back(rest.front());
        rich.colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
        rest.remove_prefix(1);
    }
    return rich;
}

RichText RichText::Plain(std::string_view text) {
    RichText plain{DecodeUtf8(text), {}};
    plain.colors.resize(plain.characters.size());
    return plain;
}

}  // namespace lantern

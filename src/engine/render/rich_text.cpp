/*
 * Strips colour tags with a stack of open colours, so that each character left over is stored
 * beside the innermost colour around it, or beside none.
 */
#include "engine/render/rich_text.h"

#include "engine/base/color_text.h"
#include "engine/base/utf8.h"

namespace lantern {
namespace {

constexpr std::u32string_view kOpening = U"<color=";
constexpr std::u32string_view kClosing = U"</color>";

}  // namespace

RichText RichText::Parse(std::string_view text) {
    const std::u32string source = DecodeUtf8(text);
    RichText rich;
    std::vector<Color> open;
    for (std::u32string_view rest = source; !rest.empty();) {
        // A closing tag with nothing open stays in the text: "a</color>" gives nine characters.
        if (rest.starts_with(kClosing) && !open.empty()) {
            open.pop_back();
            rest.remove_prefix(kClosing.size());
            continue;
        }
        // A tag counts only if it has a `>` and a colour that can be read. Otherwise just its `<`
        // is taken as text, and reading goes on right behind it.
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

/*
 * Marks where lines of text may end, and tells a text's script from its characters. FindLineBreaks
 * takes the line breaking library's answer for each character and then narrows it: newlines force
 * a break, while Korean words and spaces inside guillemets hold together.
 */
#include "engine/render/line_breaks.h"

#include <algorithm>
#include <string>

#include <linebreak.h>

namespace lantern {
namespace {

bool IsHangul(char32_t character) {
    return character >= U'가' && character <= U'힣';
}

bool IsKana(char32_t character) {
    return character >= U'ぁ' && character <= U'ヺ';
}

bool IsHan(char32_t character) {
    return character >= U'一' && character <= U'鿿';
}

// French sets its quotation marks apart with spaces, and still keeps them on the line of the words they enclose.
bool IsInsideGuillemets(std::u32string_view text, std::size_t space) {
    const auto isLetterAt = [&](std::size_t i) {
        return i < text.size() && std::u32string_view(U" \n.,;:!?()").find(text[i]) == text.npos;
    };
    // An opening mark stands at the start or after a space, and a closing one has no letter after
    // it. So in "sagt »Wort« und", where the marks point the other way, both spaces may still
    // break.
    const bool opened = space > 0 && text[space - 1] == U'«' && (space == 1 || text[space - 2] == U' ');
    return opened || (text.substr(space + 1).starts_with(U'»') && !isLetterAt(space + 2));
}

}  // namespace

std::vector<LineBreak> FindLineBreaks(std::u32string_view text, TextScript script) {
    if (text.empty()) return {};
    [[maybe_unused]] static const bool kReady = (init_linebreak(), true);
    std::string found(text.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(),
                         script == TextScript::Chinese ? "zh" : nullptr, found.data());

    std::vector<LineBreak> breaks(text.size(), LineBreak::Never);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A newline forces a break even as the last character; anything else at the end stays
        // Never, whatever the library found.
        if (text[i] == U'\n') {
            breaks[i] = LineBreak::Forced;
        } else if (found[i] != LINEBREAK_NOBREAK && i + 1 < text.size()) {
            // The standard lets Korean break between any two syllables; readers expect whole words.
            const bool joined =
                text[i] == U' ' ? IsInsideGuillemets(text, i) : IsHangul(text[i]) || IsHangul(text[i + 1]);
            if (!joined) breaks[i] = LineBreak::Allowed;
        }
    }
    return breaks;
}

TextScript DetectScript(std::u32string_view text, TextScript expected) {
    if (std::ranges::any_of(text, IsKana)) return TextScript::Japanese;
    if (std::ranges::any_of(text, IsHangul)) return TextScript::Korean;
    // Han characters alone do not settle the script, since Japanese uses them too: "漢字" stays
    // Japanese if that was expected, and turns Chinese only where Latin was.
    return expected == TextScript::Latin && std::ranges::any_of(text, IsHan) ? TextScript::Chinese : expected;
}

}  // namespace lantern

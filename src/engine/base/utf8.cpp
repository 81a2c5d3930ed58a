/*
 * Converts between UTF-8 and code points; a malformed sequence decodes to U+FFFD instead of
 * failing.
 */
#include "engine/base/utf8.h"

#include <bit>

namespace lantern {

std::u32string DecodeUtf8(std::string_view text) {
    const auto leadingOnes = [&](std::size_t i) { return std::countl_one(static_cast<unsigned char>(text[i])); };
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        // 0 for ASCII, 1 for a continuation byte, otherwise the sequence's length.
        const int ones = leadingOnes(i);
        // The shifted mask strips the length bits: C3 A9 gives 3, then 3 << 6 | 0x29 = E9.
        char32_t character = static_cast<unsigned char>(text[i++]) & 0xffU >> ones;
        int length = 1;
        // A byte that does not continue the sequence is left to start the next character.
        for (; length < ones && i < text.size() && leadingOnes(i) == 1; ++length)
            character = character << 6 | (text[i++] & 0x3f);
        const bool isCharacter = character <= 0x10ffff && (character < 0xd800 || character > 0xdfff);  // no surrogate
        const bool valid = ones == 0 || (ones >= 2 && ones <= 4 && length == ones && isCharacter);
        characters.push_back(valid ? character : U'\ufffd');
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        int following = (character > 0x7f) + (character > 0x7ff) + (character > 0xffff);
        // The cast keeps the low byte: one following byte gives C0, two give E0.
        const unsigned mark = following == 0 ? 0 : 0xff80U >> following;
        text.push_back(static_cast<char>(mark | character >> 6 * following));
        while (following-- > 0) text.push_back(static_cast<char>(0x80 | (character >> 6 * following & 0x3f)));
    }
    return text;
}

}  // namespace lantern

#pragma once

#include <algorithm>
#include <string_view>

// Counting in UTF-8 by code points.
namespace lantern {

constexpr bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

constexpr int CountCharacters(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

// How many bytes the first characters take; all of them when there are fewer.
constexpr std::size_t BytesOfCharacters(std::string_view text, int count) {
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (StartsCharacter(text[index]) && count-- <= 0) return index;
    }
    return text.size();
}

}  // namespace lantern

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace lantern {

// A text with its colour tags taken out. Anything else in angle brackets is ordinary text.
struct RichText {
    std::u32string characters;
    std::vector<std::optional<Color>> colors;  // one for each character

    static RichText Parse(std::string_view text);
    static RichText Plain(std::string_view text);
};

}  // namespace lantern

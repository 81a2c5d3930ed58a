#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace lantern {

// A colour as HTML writes it: "#rrggbb", "#rrggbbaa", their three- and four-digit short forms, or a basic name.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace lantern

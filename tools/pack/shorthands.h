#pragma once

#include <array>

#include "pack/yaml_value.h"

namespace lantern::Packing {

// Gives the object the Image and the Button that its `sprite`, `area`, `color`, `alpha`, `tap` and `onClick` stand
// for. Fields that it sets itself under `Image` or `Button` are kept.
void ExpandShorthands(YamlValue& object);

// "#rrggbb", "#rrggbbaa", or three or four numbers from 0 to 1.
std::array<double, 4> ReadColor(const YamlValue& color);

}  // namespace lantern::Packing

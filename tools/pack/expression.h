#pragma once

#include <functional>
#include <map>
#include <string>

#include "pack/yaml_value.h"

namespace lantern::Packing {

using Variables = std::map<std::string, YamlValue, std::less<>>;

// The scalar with each `${expression}` worked out. One that is nothing but an expression may come out as a list or a
// map, when it names a variable that holds one.
YamlValue Interpolate(const YamlValue& scalar, const Variables& variables);

}  // namespace lantern::Packing

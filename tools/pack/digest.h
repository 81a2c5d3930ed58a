#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lantern::Packing {

// A name for exactly these inputs in this order.
std::string Fingerprint(const std::vector<std::string_view>& inputs);

}  // namespace lantern::Packing

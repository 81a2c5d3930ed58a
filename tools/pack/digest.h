#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lantern::Packing {

// 32 hexadecimal digits.
std::string Md5(std::string_view bytes);

// A name for exactly these inputs in this order.
std::string Fingerprint(const std::vector<std::string_view>& inputs);

}  // namespace lantern::Packing

#pragma once

#include <string>
#include <string_view>

namespace lantern::Kestrin::Core {

// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
// 64 of them.
std::string Sha256Hex(std::string_view bytes);

}  // namespace lantern::Kestrin::Core

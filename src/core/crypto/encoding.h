#pragma once

#include <string>
#include <string_view>

// Bytes as text and back. The decoders throw std::invalid_argument for text of the wrong form.
namespace lantern::Kestrin::Core {

std::string ToBase64(std::string_view bytes);
// White space in the text is ignored.
std::string FromBase64(std::string_view text);

std::string FromHex(std::string_view text);

}  // namespace lantern::Kestrin::Core

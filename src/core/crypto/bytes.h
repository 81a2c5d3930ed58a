#pragma once

#include <string>
#include <string_view>

// Strings in the shape OpenSSL takes them.
namespace lantern::Kestrin::Core {

inline const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

inline unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

inline int ByteCount(std::string_view text) {
    return static_cast<int>(text.size());
}

}  // namespace lantern::Kestrin::Core

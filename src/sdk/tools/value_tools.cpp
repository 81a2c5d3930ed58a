#include <stdexcept>

#include "core/crypto/digest.h"
#include "core/crypto/encoding.h"
#include "core/helpers/colors.h"
#include "core/log.h"
#include "engine/io/files.h"
#include "sdk/tools.h"

namespace lantern::K_SDK::Tools {
namespace {

namespace Core = Kestrin::Core;

}  // namespace

std::string md5(std::string_view source) {
    if (!source.empty()) return Core::Md5Hex(source);
    Log::w("需要 MD5 的字符串为空");
    return "";
}

std::string md5file(const std::string& file) {
    std::error_code error;
    const auto bytes = ReadWholeFile(file, error);
    if (!bytes) throw std::runtime_error("md5file() fail, error:" + error.message());
    return Core::Md5Hex(*bytes);
}

std::string Base64Encode(std::string_view message) {
    return Core::ToBase64(message);
}

std::string Base64Decode(std::string_view message) {
    return Core::FromBase64(message);
}

std::optional<std::string> AesEncrypt(std::string_view str, std::string_view key, Core::CipherMode mode) {
    if (str.empty() || key.empty()) return std::nullopt;
    return Core::Aes::Encrypt(str, key, mode);
}

std::optional<std::string> AesDecrypt(std::string_view str, std::string_view key, Core::CipherMode mode) {
    if (str.empty()) return std::nullopt;
    return Core::Aes::Decrypt(str, key, mode);
}

std::string RandomString(int size, bool lowerCase) {
    std::string letters;
    while (std::ssize(letters) < size) letters += static_cast<char>((lowerCase ? 'a' : 'A') + Random::Int(0, 25));
    return letters;
}

Color GetColorHex(std::string_view strHexColor) {
    return Core::GetColorHex(strHexColor);
}

Color GetColorFloat(float r, float g, float b, float a) {
    return Core::GetColorFloat(r, g, b, a);
}

Color GetColor255(float r, float g, float b, float a) {
    return Core::GetColor255(r, g, b, a);
}

}  // namespace lantern::K_SDK::Tools

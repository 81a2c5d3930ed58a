#pragma once

#include <string>
#include <string_view>

// AES for texts. A key or text of the wrong form throws std::invalid_argument; a text that does not decrypt under
// the key throws std::runtime_error.
namespace lantern::Kestrin::Core {

enum class CipherMode { CBC = 1, ECB = 2 };

// AES with PKCS#7 padding under the 16, 24 or 32 bytes of `key`, as Base64. CBC starts from a zero vector.
class Aes {
public:
    static std::string Encrypt(std::string_view plainText, std::string_view key, CipherMode mode);
    static std::string Decrypt(std::string_view cipherText, std::string_view key, CipherMode mode);
};

// Authenticated AES under a key of 32, 48 or 64 hexadecimal digits: Base64 of a fresh 12-byte nonce, the cipher
// text and a 16-byte tag.
class AesGcm {
public:
    static std::string Encrypt(std::string_view plainText, std::string_view secretKey);
    static std::string Decrypt(std::string_view cipherText, std::string_view secretKey);
};

}  // namespace lantern::Kestrin::Core

/*
 * Converts bytes to Base64 or from Base64 and hexadecimal, with strict decoders that throw rather
 * than return part of a result.
 */
#include "core/crypto/encoding.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

#include <openssl/evp.h>

#include "core/crypto/bytes.h"

namespace lantern::Kestrin::Core {

std::string ToBase64(std::string_view bytes) {
    // Each group of up to 3 bytes takes 4 characters, so 4 bytes need 8. OpenSSL also writes a
    // closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), ByteCount(bytes));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](unsigned char c) { return std::isspace(c); });

    // OpenSSL decodes "=" as zero bits wherever it stands, so the padding is checked and cut off here.
    const std::size_t padding = compact.size() - (compact.find_last_not_of('=') + 1);
    std::string bytes(compact.size() / 4 * 3, '\0');
    // An equals sign ahead of the closing run is refused, as in Q=Q=. For QQ== the decoder reports
    // 3 bytes, and the resize drops the 2 that are padding.
    if (compact.size() % 4 != 0 || padding > 2 || compact.find('=') < compact.size() - padding ||
        EVP_DecodeBlock(WritableBytes(bytes), Bytes(compact), ByteCount(compact)) != ByteCount(bytes)) {
        throw std::invalid_argument("the text is not Base64");
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string FromHex(std::string_view text) {
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); at += 2) {
        const char* pair = text.data() + at;
        unsigned char byte = 0;
        // An odd length fails at its last digit. Both characters must be consumed, so 4g and 0x
        // are refused.
        if (at + 1 == text.size() || std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) {
            throw std::invalid_argument("the text is not hexadecimal");
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

}  // namespace lantern::Kestrin::Core

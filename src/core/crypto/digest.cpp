/*
 * Hashes a whole byte string in one OpenSSL call and returns the digest as hexadecimal text; the
 * public functions differ only in the algorithm they pass.
 */
#include "core/crypto/digest.h"

#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace lantern::Kestrin::Core {
namespace {

std::string HexDigest(const EVP_MD* algorithm, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, algorithm, nullptr)) {
        throw std::runtime_error(std::string("OpenSSL offers no ") + EVP_MD_get0_name(algorithm));
    }
    // Only the first size bytes are filled. Each gives two digits with its leading zero kept, so
    // 10 becomes 0a.
    return fmt::format("{:02x}", fmt::join(digest, digest + size, ""));
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    return HexDigest(EVP_md5(), bytes);
}

std::string Sha256Hex(std::string_view bytes) {
    return HexDigest(EVP_sha256(), bytes);
}

}  // namespace lantern::Kestrin::Core

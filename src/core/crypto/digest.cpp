#include "core/crypto/digest.h"

#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace lantern::Kestrin::Core {

std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr)) {
        throw std::runtime_error("OpenSSL offers no MD5");
    }
    return fmt::format("{:02x}", fmt::join(digest, digest + size, ""));
}

}  // namespace lantern::Kestrin::Core

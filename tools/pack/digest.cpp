#include "pack/digest.h"

#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace lantern::Packing {
namespace {

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, algorithm, nullptr)) {
        throw std::runtime_error("OpenSSL cannot compute a digest");
    }
    return fmt::format("{:02x}", fmt::join(digest, digest + size, ""));
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string Fingerprint(const std::vector<std::string_view>& inputs) {
    std::string joined;
    for (const std::string_view input : inputs) joined.append(fmt::format("{}:", input.size())).append(input);
    return Digest(EVP_sha256(), joined);
}

}  // namespace lantern::Packing

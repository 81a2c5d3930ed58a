/*
 * Hashes a list of inputs into one SHA-256 hex string.
 */
#include "pack/digest.h"

#include <fmt/core.h>

#include "core/crypto/digest.h"

namespace lantern::Packing {

std::string Fingerprint(const std::vector<std::string_view>& inputs) {
    std::string joined;
    // The lengths keep boundaries apart: "ab", "c" joins as 2:ab1:c, but "a", "bc" as 1:a2:bc.
    for (const std::string_view input : inputs) joined.append(fmt::format("{}:", input.size())).append(input);
    return Kestrin::Core::Sha256Hex(joined);
}

}  // namespace lantern::Packing

/*
 * Converts between network types and their names by searching kAdTypes; names must match exactly,
 * including case, and an unknown name gives nullopt.
 */
#include "sdk/ads/ad_type.h"

#include <algorithm>

namespace lantern::K_SDK {

std::string EnumName(ADTYPE type) {
    const auto found = std::ranges::find(kAdTypes, type, &NamedAdType::type);
    return found != kAdTypes.end() ? std::string(found->name) : std::to_string(static_cast<int>(type));
}

std::optional<ADTYPE> ParseAdType(std::string_view name) {
    const auto found = std::ranges::find(kAdTypes, name, &NamedAdType::name);
    return found != kAdTypes.end() ? std::optional(found->type) : std::nullopt;
}

}  // namespace lantern::K_SDK

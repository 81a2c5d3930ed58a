#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lantern {

// An enumeration that counts up from 0 names its members, for templates and for code, with a function beside it:
//
//     constexpr auto EnumNames(Depth) { return std::array{"Down", "Mid", "Top"}; }
template <class Enum>
concept NamedEnum = requires(Enum value) {
    EnumNames(value).size();
};

// A value that is no member gives its number.
template <NamedEnum Enum>
std::string EnumName(Enum value) {
    const auto names = EnumNames(value);
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? std::string(names[index]) : std::to_string(static_cast<int>(value));
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const auto names = EnumNames(Enum{});
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (name == names[index]) return static_cast<Enum>(index);
    }
    return std::nullopt;
}

}  // namespace lantern

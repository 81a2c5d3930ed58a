#pragma once

#include <string_view>

// The 18-character resident identity number of GB 11643-1999.
namespace lantern::IdNumber {

inline constexpr std::size_t kLength = 18;
inline constexpr int kAdultAge = 18;

// Whether its region, its birth date and its check character all hold.
bool IsValid(std::string_view number);

// In whole years on the device's local date; 0 when it holds no birth date. Nothing else of it is checked.
int Age(std::string_view number);

}  // namespace lantern::IdNumber

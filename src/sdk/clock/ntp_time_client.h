#pragma once

#include <cstdint>
#include <string_view>

// The trusted clock's NTP sources (RFC 4330).
namespace lantern::K_SDK::NTPTimeClient {

// Asks all hosts at once, each on a thread of its own, and again a second after the last is over, until the clock is
// trusted. Quitting drops the queries under way.
void GetTimeAsync();

// The transmit time of a reply, to the nearest Unix second. Throws std::runtime_error for one that is short, is not a
// server's or has no time.
std::int64_t ParseReply(std::string_view reply);

}  // namespace lantern::K_SDK::NTPTimeClient

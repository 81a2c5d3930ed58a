#pragma once

#include <cstdint>

// The game's dice, which repeat for the same seed. Main thread only, and not for secrets.
namespace lantern::Random {

int Int(int least, int most);  // both ends included
float Float(float least, float most);
// Starts the dice over, as a given seed would have.
void Seed(std::uint64_t seed);

}  // namespace lantern::Random

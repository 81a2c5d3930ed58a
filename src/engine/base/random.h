#pragma once

// The game's dice, which repeat for the same seed. Main thread only, and not for secrets.
namespace lantern::Random {

int Int(int least, int most);  // both ends included
float Float(float least, float most);

}  // namespace lantern::Random

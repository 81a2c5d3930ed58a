#pragma once

#include <string>

#include "puzzles/scene_change.h"

namespace lantern {

enum class CodeVerdict { Unfinished, Right, Wrong };

// Adds a number's digits to what was entered, and judges that once it is as long as the code. A wrong entry is cleared.
CodeVerdict EnterCode(std::string& entered, int number, const std::string& code);

// Says no: the buttons flash black twice, and take no taps meanwhile.
void FlashRefusal(const Images& buttons);

}  // namespace lantern

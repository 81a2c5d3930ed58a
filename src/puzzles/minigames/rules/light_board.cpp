/*
 * Builds the starting pattern of lights and flips a cross of them at each tap.
 */
#include "puzzles/minigames/rules/light_board.h"

#include <initializer_list>

namespace lantern {

LightBoard LightBoard::Start() {
    LightBoard board;
    for (const int cell : {0, 1, 6, 7, 8, 9, 11, 13, 16, 19, 22, 25, 28, 32, 33, 35}) board.m_Lighton.set(cell);
    return board;
}

void LightBoard::Tap(int cell) {
    for (int other = 0; other < kCells; ++other) {
        // Cell 8 lies in row 1 and column 2, so 6 to 11 flip, and with them 2, 14, 20, 26 and 32.
        if (other / kSide == cell / kSide || other % kSide == cell % kSide) m_Lighton.flip(other);
    }
}

}  // namespace lantern

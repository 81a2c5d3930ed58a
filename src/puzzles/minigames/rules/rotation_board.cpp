#include "puzzles/minigames/rules/rotation_board.h"

#include <utility>

namespace lantern {

void RotationBoard::Press(int button) {
    // The cell at the end that the pictures move towards, and the step from there back along the line.
    const int line = button % kSide;
    const std::array<std::pair<int, int>, 4> ends{
        {{line, kSide}, {line * kSide, 1}, {line * kSide + kSide - 1, -1}, {kCells - kSide + line, -kSide}}};
    const auto [front, step] = ends.at(button / kSide);
    for (int place = 1; place < kSide; ++place)
        std::swap(m_Cells[front + (place - 1) * step], m_Cells[front + place * step]);
}

bool RotationBoard::IsSolved() const {
    return m_Cells == Solved().m_Cells;
}

}  // namespace lantern

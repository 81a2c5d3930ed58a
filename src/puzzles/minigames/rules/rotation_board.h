#pragma once

#include <array>
#include <string_view>

namespace lantern {

// Four by four pictures, 'A', 'B' or 'C', numbered along the rows. Each button turns one line round by one place:
// 0 to 3 a column up, 4 to 7 a row left, 8 to 11 a row right, and 12 to 15 a column down.
class RotationBoard {
public:
    static constexpr int kSide = 4;
    static constexpr int kCells = kSide * kSide;
    static constexpr int kButtons = 4 * kSide;

    static RotationBoard Start() { return RotationBoard("AAAACCCCAAAABBBB"); }
    static RotationBoard Solved() { return RotationBoard("AABABCCAACCBABAA"); }

    void Press(int button);

    char PictureAt(int cell) const { return m_Cells.at(cell); }
    bool IsSolved() const;

private:
    explicit RotationBoard(std::string_view cells) { cells.copy(m_Cells.data(), kCells); }

    std::array<char, kCells> m_Cells{};
};

}  // namespace lantern

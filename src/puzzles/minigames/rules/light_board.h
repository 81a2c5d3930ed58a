#pragma once

#include <bitset>

namespace lantern {

// Six by six lights, numbered along the rows, that must all be put out. A new board is dark.
class LightBoard {
public:
    static constexpr int kSide = 6;
    static constexpr int kCells = kSide * kSide;

    static LightBoard Start();

    // Flips the cell's row and its column, and the cell itself once.
    void Tap(int cell);

    bool IsOn(int cell) const { return m_Lighton.test(cell); }
    bool IsSolved() const { return m_Lighton.none(); }

private:
    std::bitset<kCells> m_Lighton;
};

}  // namespace lantern

#pragma once

#include <functional>
#include <vector>

#include "engine/base/math.h"

namespace lantern {

// A piece that covers a row of cells to the right of its own and a column below it. Cells count from the top left.
struct Block {
    Vec2i cell{0};
    Vec2i size{1};
    Vec2i axis{0};  // one step forward: (1, 0), (0, 1), or nothing for a block that is fixed

    bool Covers(Vec2i other) const;
    bool operator==(const Block&) const = default;
};

// Blocks that slide along their own axis until they meet another or the edge.
class SlidingBoard {
public:
    // How far a block can go, in steps along its axis: `least` is at most 0 and `most` at least 0.
    struct Range {
        int least = 0;
        int most = 0;
    };

    SlidingBoard() = default;
    SlidingBoard(Vec2i size, std::vector<Block> blocks) : m_Size(size), m_Blocks(std::move(blocks)) {}

    Vec2i Size() const { return m_Size; }
    const std::vector<Block>& Blocks() const { return m_Blocks; }
    bool Contains(Vec2i cell) const;

    Range FreeRange(int block) const;
    // Stops at the end of the free range.
    void Slide(int block, int steps);
    // Whatever is in the way.
    void Lift(int block, int steps);

    // Visits every layout that play can reach, nearest first, with the number of slides it takes, for as long as the
    // visitor returns true.
    void Explore(const std::function<bool(const SlidingBoard& layout, int slides)>& visit) const;

    bool operator==(const SlidingBoard&) const = default;

private:
    int FreeCells(Vec2i from, Vec2i step) const;

    Vec2i m_Size{0};
    std::vector<Block> m_Blocks;
};

// The cell that one of the blocks has to reach.
struct BlockGoal {
    int block = 0;
    Vec2i cell{0};

    bool IsMet(const SlidingBoard& board) const { return board.Blocks().at(block).cell == cell; }
};

}  // namespace lantern

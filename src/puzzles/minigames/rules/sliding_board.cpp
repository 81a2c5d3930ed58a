/*
 * Works out how far blocks can slide and searches the layouts that sliding can reach. FreeRange
 * counts the free cells on both sides of a block and Slide clamps the wanted steps to that range.
 * Slide and Explore both leave the change of position to Lift, which checks nothing, so the steps
 * must be within range before it is called. Explore works on copies and leaves its own board as it
 * was.
 */
#include "puzzles/minigames/rules/sliding_board.h"

#include <algorithm>
#include <queue>
#include <string>
#include <unordered_set>

namespace lantern {
namespace {

// A block moves along one axis only, so the sum of its coordinates says where it is.
std::string Fingerprint(const SlidingBoard& board) {
    std::string cells;
    for (const Block& block : board.Blocks()) cells += static_cast<char>(block.cell.x + block.cell.y);
    return cells;
}

}  // namespace

bool Block::Covers(Vec2i other) const {
    const Vec2i offset = other - cell;
    return (offset.y == 0 && offset.x >= 0 && offset.x < size.x) ||
           (offset.x == 0 && offset.y >= 0 && offset.y < size.y);
}

bool SlidingBoard::Contains(Vec2i cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < m_Size.x && cell.y < m_Size.y;
}

SlidingBoard::Range SlidingBoard::FreeRange(int block) const {
    const auto& [cell, size, axis] = m_Blocks.at(block);
    if (axis == Vec2i(0)) return {};
    // Both searches start just outside the block, as FreeCells would stop at once on the block
    // itself. In an empty row of 7, a block 2 long at x 2 is searched from 1 down and from 4 up,
    // which gives -2 to 3.
    return {-FreeCells(cell - axis, -axis), FreeCells(cell + axis * size, axis)};
}

int SlidingBoard::FreeCells(Vec2i from, Vec2i step) const {
    int count = 0;
    for (Vec2i cell = from; Contains(cell); cell += step, ++count) {
        if (std::ranges::any_of(m_Blocks, [cell](const Block& block) { return block.Covers(cell); })) break;
    }
    return count;
}

void SlidingBoard::Slide(int block, int steps) {
    const Range range = FreeRange(block);
    Lift(block, std::clamp(steps, range.least, range.most));
}

void SlidingBoard::Lift(int block, int steps) {
    Block& moved = m_Blocks.at(block);
    moved.cell += moved.axis * steps;
}

void SlidingBoard::Explore(const std::function<bool(const SlidingBoard&, int)>& visit) const {
    std::unordered_set<std::string> seen{Fingerprint(*this)};
    std::queue<std::pair<SlidingBoard, int>> waiting;
    // The front is popped only after its neighbours are queued, because layout and slides refer to
    // it inside the queue.
    for (waiting.emplace(*this, 0); !waiting.empty(); waiting.pop()) {
        const auto& [layout, slides] = waiting.front();
        if (!visit(layout, slides)) return;
        for (int block = 0; block < std::ssize(m_Blocks); ++block) {
            const Range range = layout.FreeRange(block);
            for (int steps = range.least; steps <= range.most; ++steps) {
                if (steps == 0) continue;
                SlidingBoard next = layout;
                next.Lift(block, steps);
                // A layout is marked as seen when it is queued, so none waits twice. A slide of
                // any length counts as one.
                if (seen.insert(Fingerprint(next)).second) waiting.emplace(std::move(next), slides + 1);
            }
        }
    }
}

}  // namespace lantern

/*
 * Slides numbered tiles about a board until their layout equals the key. A tap looks for a free
 * cell around the tapped one, swaps the two entries in m_MyKey and then sends the picture after
 * them, so the array is the truth and the nodes only follow it.
 */
#include "puzzles/locks/chess_move.h"

#include "engine/scene/schema.h"
#include "engine/tween/node_tweens.h"
#include "puzzles/grid.h"

namespace lantern {
namespace {

constexpr int kFree = 0;

// In columns to the right and rows down, in the order in which a tile tries them.
constexpr std::array<Vec2i, 8> kSteps{{{1, 0}, {-1, 0}, {0, -1}, {-1, -1}, {1, -1}, {0, 1}, {-1, 1}, {1, 1}}};

}  // namespace

void LockChessMoveBase::Describe(Schema<LockChessMoveBase>& schema) {
    schema.Extends<LockBase>()
        .Field("m_MoveTrans", &LockChessMoveBase::m_MoveTrans)
        .Field("m_ColCount", &LockChessMoveBase::m_ColCount)
        .Field("m_RegionPos", &LockChessMoveBase::m_RegionPos)
        .Field("m_Distance", &LockChessMoveBase::m_Distance)
        .Field("m_Key", &LockChessMoveBase::m_Key)
        .Field("m_MyKey", &LockChessMoveBase::m_MyKey);
}

void LockChessMoveBase::Btn_TriggerClick(int cell) {
    // Free cells and those outside the board, 0 and -1, hold nothing to move.
    if (m_MyKey.at(cell) <= kFree) return;
    const std::optional<int> target = FreeNeighbour(cell);
    if (!target) return;
    std::swap(m_MyKey[cell], m_MyKey[*target]);
    // The swap comes first, because MoveTile looks up the tile by the cell it now occupies.
    MoveTile(*target);
    if (m_MyKey == m_Key) LockOpen();
}

void LockChessMoveBase::ShowSolved() {
    m_MyKey = m_Key;
    for (int cell = 0; cell < std::ssize(m_MyKey); ++cell) {
        // Completed at once, so a solved board appears in place instead of sliding there.
        if (m_MyKey[cell] > kFree) MoveTile(cell).Complete();
    }
}

std::optional<int> LockChessMoveBase::FreeNeighbour(int cell) const {
    for (const Vec2i step : kSteps) {
        const int column = cell % m_ColCount + step.x;
        const int neighbour = cell + step.x + step.y * m_ColCount;
        // The column needs its own check, since cell numbers run on from row to row: with 3
        // columns, a step right from cell 2 gives cell 3, which is the start of the next row.
        const bool onBoard = column >= 0 && column < m_ColCount && neighbour >= 0 && neighbour < std::ssize(m_MyKey);
        if (onBoard && m_MyKey[neighbour] == kFree) return neighbour;
    }
    return std::nullopt;
}

// The tile that m_MyKey has on this cell goes there.
Tween LockChessMoveBase::MoveTile(int cell) const {
    Node& tile = *m_MoveTrans.at(m_MyKey[cell] - 1);
    KillTweens(tile);
    return TweenAnchoredPosition(tile, CellPosition(cell, m_ColCount, m_RegionPos, m_Distance), 0.1f);
}

}  // namespace lantern

#pragma once

#include <optional>
#include <vector>

#include "engine/tween/tween.h"
#include "puzzles/lock_base.h"

namespace lantern {

// Its triggers are the cells of a board. A tap sends the tile on that cell to a free one beside it, as a king moves.
class LockChessMoveBase : public LockBase {
public:
    static void Describe(Schema<LockChessMoveBase>& schema);

    void Btn_TriggerClick(int cell) override;

private:
    void ShowSolved() override;

    std::optional<int> FreeNeighbour(int cell) const;
    Tween MoveTile(int cell) const;

    std::vector<Ref<Node>> m_MoveTrans;  // the tiles, from tile 1
    int m_ColCount = 1;
    Vec2 m_RegionPos{0};  // of cell 0, at the top left
    Vec2 m_Distance{0};   // between cells
    // By cell: a tile, 0 for free, or -1 for no part of the board.
    std::vector<int> m_Key;
    std::vector<int> m_MyKey;
};

}  // namespace lantern

#pragma once

#include <array>
#include <string>
#include <vector>

#include "puzzles/lock_base.h"

namespace lantern {

// A cell of a maze.
struct MazePointInfo {
    static void Describe(Schema<MazePointInfo>& schema);

    std::array<bool, 4> m_CanMove{};  // up, down, left, right
};

// A piece that four triggers walk through a maze: up, down, left and right. Its cell is saved at every step.
class LockMazeBase : public LockBase {
public:
    static void Describe(Schema<LockMazeBase>& schema);

    void Btn_TriggerClick(int direction) override;
    // Puts the piece on the board, if it is held.
    void Btn_SetItem();

    const Image& Piece() const { return *m_ItemImage; }
    int Cell() const { return m_NowIndex; }
    // Where the piece stands in a cell.
    Vec2 PositionOf(int cell) const;
    // The cells from the start to that one, both included, along the shortest way through the passages; in a maze
    // whose passages branch but never meet again, the only way. Empty when no way leads there.
    std::vector<int> RouteTo(int cell) const;

private:
    void CloseInit() override;
    void ShowSolved() override;

    bool IsCell(int cell) const { return cell >= 0 && cell < std::ssize(m_MazeInfos); }
    // The cell a step leads to, whether or not a passage is open that way; meaningful only where the grid goes on that
    // way, since a step off either side lands on the next row.
    int Neighbour(int cell, int direction) const;
    void ShowPieceSet();

    Ref<Image> m_ItemImage;  // the piece
    std::vector<MazePointInfo> m_MazeInfos;
    int m_ColDount = 1;
    int m_FinishIndex = 0;
    Vec2 m_RegionPos{0};  // of cell 0, at the top left
    Vec2 m_OffsetDis{0};  // between cells

    // Whether the piece comes from the bag. The direction triggers work without it, so m_SetTrigger covers them.
    bool m_NeedToSet = false;
    Ref<Image> m_SetTrigger;
    std::string m_SetItemName;
    std::string m_SetFloatingTextId;

    int m_NowIndex = 0;
};

}  // namespace lantern

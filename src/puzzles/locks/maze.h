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

private:
    void CloseInit() override;
    void ShowSolved() override;

    bool IsCell(int cell) const { return cell >= 0 && cell < std::ssize(m_MazeInfos); }
    Vec2 PiecePosition() const;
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

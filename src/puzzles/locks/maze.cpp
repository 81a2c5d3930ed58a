/*
 * Walks a piece through a grid of cells whose passages are listed cell by cell. Loading restores
 * the piece and its cell from the save, each tap on a direction moves and saves it, and reaching
 * the finish opens the lock. m_NowIndex is the truth, and the picture follows it with a short
 * tween. RouteTo searches the same passages to find how a cell is reached from the start.
 */
#include "puzzles/locks/maze.h"

#include <algorithm>
#include <queue>

#include "engine/scene/schema.h"
#include "engine/tween/node_tweens.h"
#include "puzzles/grid.h"
#include "puzzles/progress.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/extension.h"
#include "shell/windows/bag.h"

namespace lantern {
namespace {

// After the lock's own key.
constexpr const char* kCellSuffix = "Pos";
constexpr const char* kSetSuffix = "SetItem";

// The cell a piece starts from, and where a save that names no cell falls back to.
constexpr int kStart = 0;

}  // namespace

void MazePointInfo::Describe(Schema<MazePointInfo>& schema) {
    schema.Field("m_CanMove", &MazePointInfo::m_CanMove);
}

void LockMazeBase::Describe(Schema<LockMazeBase>& schema) {
    schema.Extends<LockBase>()
        .Field("m_ItemImage", &LockMazeBase::m_ItemImage)
        .Field("m_MazeInfos", &LockMazeBase::m_MazeInfos)
        .Field("m_ColDount", &LockMazeBase::m_ColDount)
        .Field("m_FinishIndex", &LockMazeBase::m_FinishIndex)
        .Field("m_RegionPos", &LockMazeBase::m_RegionPos)
        .Field("m_OffsetDis", &LockMazeBase::m_OffsetDis)
        .Field("m_NeedToSet", &LockMazeBase::m_NeedToSet)
        .Field("m_SetTrigger", &LockMazeBase::m_SetTrigger)
        .Field("m_SetItemName", &LockMazeBase::m_SetItemName, "item")
        .Field("m_SetFloatingTextId", &LockMazeBase::m_SetFloatingTextId, "text");
}

void LockMazeBase::CloseInit() {
    // Until the piece has been placed, a tap on the covering trigger is an attempt to place it;
    // once that is saved, the cover is lifted on loading.
    if (m_NeedToSet) {
        if (GameDataManager::GetOpreationData(m_OpreationName + kSetSuffix))
            ShowPieceSet();
        else
            Hook(*m_SetTrigger, [this] { Btn_SetItem(); });
    }
    const int saved = GameDataManager::GetMissionData(m_OpreationName + kCellSuffix, kStart);
    // A saved number outside the maze would break the lookups in Btn_TriggerClick, so it counts as
    // the start.
    m_NowIndex = IsCell(saved) ? saved : kStart;
    m_ItemImage->GetNode().SetAnchoredPosition(PositionOf(m_NowIndex));
    LockBase::CloseInit();
}

void LockMazeBase::ShowSolved() {
    ShowPieceSet();
    m_NowIndex = m_FinishIndex;
    // A step still under way would otherwise pull the piece back from the finish.
    KillTweens(m_ItemImage->GetNode());
    m_ItemImage->GetNode().SetAnchoredPosition(PositionOf(m_NowIndex));
}

void LockMazeBase::Btn_TriggerClick(int direction) {
    // The passages alone bound the walk, so a cell at the edge must not have one that leads off
    // the grid.
    if (!m_MazeInfos.at(m_NowIndex).m_CanMove.at(direction)) return;
    m_NowIndex = Neighbour(m_NowIndex, direction);
    // Ends the previous step at its cell, so quick taps do not leave two tweens moving the piece.
    CompleteTweens(m_ItemImage->GetNode());
    TweenAnchoredPosition(m_ItemImage->GetNode(), PositionOf(m_NowIndex), 0.1f);
    GameDataManager::SaveMissionData(m_OpreationName + kCellSuffix, std::to_string(m_NowIndex));
    if (m_NowIndex == m_FinishIndex) LockOpen();
}

void LockMazeBase::Btn_SetItem() {
    if (!Bag()->IsSelect(m_SetItemName)) return ShowCaption(m_SetFloatingTextId);
    // Saved before the item is used, so an interruption between the two cannot cost the player the
    // piece.
    GameDataManager::SaveOperationData(m_OpreationName + kSetSuffix);
    Bag()->UseItem(true);
    Extension::Show(*m_ItemImage);
    m_SetTrigger->SetRaycastTarget(false);
}

Vec2 LockMazeBase::PositionOf(int cell) const {
    return CellPosition(cell, m_ColDount, m_RegionPos, m_OffsetDis);
}

std::vector<int> LockMazeBase::RouteTo(int cell) const {
    if (!IsCell(cell)) return {};
    // Outward from the start, each cell remembering the one it was first reached from.
    std::vector<int> cameFrom(m_MazeInfos.size(), -1);
    // The start counts as its own predecessor, which marks it as reached; -1 marks cells not yet
    // reached.
    cameFrom[kStart] = kStart;
    std::queue<int> reached({kStart});
    // Cells are taken in the order they were reached, nearest first, so the first way found to a
    // cell is a shortest one. An empty queue means that the cell cannot be reached.
    while (!reached.empty() && cameFrom[cell] < 0) {
        const int from = reached.front();
        reached.pop();
        for (int direction = 0; direction < 4; ++direction) {
            const int to = Neighbour(from, direction);
            if (!m_MazeInfos[from].m_CanMove[direction] || !IsCell(to) || cameFrom[to] >= 0) continue;
            cameFrom[to] = from;
            reached.push(to);
        }
    }
    if (cameFrom[cell] < 0) return {};
    // Traced backwards and then turned round: if 4 was reached from 1 and 1 from 0, this collects
    // 4, 1, 0 and returns 0, 1, 4. For the start itself the route is that one cell.
    std::vector<int> route{cell};
    while (route.back() != kStart) route.push_back(cameFrom[route.back()]);
    std::ranges::reverse(route);
    return route;
}

int LockMazeBase::Neighbour(int cell, int direction) const {
    // In the order up, down, left, right: with 3 columns, cell 4 leads to 1, 7, 3 and 5.
    return cell + std::array{-m_ColDount, m_ColDount, -1, 1}.at(direction);
}

void LockMazeBase::ShowPieceSet() {
    // A maze whose piece is there from the beginning may have no such trigger.
    if (m_SetTrigger) m_SetTrigger->SetRaycastTarget(false);
    Extension::Visiable(*m_ItemImage);
}

}  // namespace lantern

#include "puzzles/locks/maze.h"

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
    if (m_NeedToSet) {
        if (GameDataManager::GetOpreationData(m_OpreationName + kSetSuffix))
            ShowPieceSet();
        else
            Hook(*m_SetTrigger, [this] { Btn_SetItem(); });
    }
    const int saved = GameDataManager::GetMissionData(m_OpreationName + kCellSuffix, 0);
    m_NowIndex = IsCell(saved) ? saved : 0;
    m_ItemImage->GetNode().SetAnchoredPosition(PiecePosition());
    LockBase::CloseInit();
}

void LockMazeBase::ShowSolved() {
    ShowPieceSet();
    m_NowIndex = m_FinishIndex;
    KillTweens(m_ItemImage->GetNode());
    m_ItemImage->GetNode().SetAnchoredPosition(PiecePosition());
}

void LockMazeBase::Btn_TriggerClick(int direction) {
    if (!m_MazeInfos.at(m_NowIndex).m_CanMove.at(direction)) return;
    m_NowIndex += std::array{-m_ColDount, m_ColDount, -1, 1}[direction];
    CompleteTweens(m_ItemImage->GetNode());
    TweenAnchoredPosition(m_ItemImage->GetNode(), PiecePosition(), 0.1f);
    GameDataManager::SaveMissionData(m_OpreationName + kCellSuffix, std::to_string(m_NowIndex));
    if (m_NowIndex == m_FinishIndex) LockOpen();
}

void LockMazeBase::Btn_SetItem() {
    if (!Bag()->IsSelect(m_SetItemName)) return ShowCaption(m_SetFloatingTextId);
    GameDataManager::SaveOperationData(m_OpreationName + kSetSuffix);
    Bag()->UseItem(true);
    Extension::Show(*m_ItemImage);
    m_SetTrigger->SetRaycastTarget(false);
}

Vec2 LockMazeBase::PiecePosition() const {
    return CellPosition(m_NowIndex, m_ColDount, m_RegionPos, m_OffsetDis);
}

void LockMazeBase::ShowPieceSet() {
    if (m_SetTrigger) m_SetTrigger->SetRaycastTarget(false);
    Extension::Visiable(*m_ItemImage);
}

}  // namespace lantern

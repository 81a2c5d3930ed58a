/*
 * Starts and resets board locks, and passes drags from the pieces to their board.
 * DragMinigame::Init ties each piece to its lock and index, which the drag handlers then use.
 */
#include "puzzles/minigames/minigame.h"

#include <glm/common.hpp>

namespace lantern {

void Minigame::LockReset() {
    if (InPlay()) Begin();
}

void Minigame::CloseInit() {
    LockBase::CloseInit();
    Begin();
}

void Minigame::Begin() {
    SetTakesTaps(m_Triggers, true);
    ShowStart();
}

void BoardPiece::OnBeginDrag(const PointerEvent& pointer) {
    if (!InPlay()) return;
    DragBase::OnBeginDrag(pointer);
    m_Lock->DragBegin(m_Index);
}

void BoardPiece::OnDrag(const PointerEvent& pointer) {
    if (!InPlay()) return;
    DragBase::OnDrag(pointer);
    m_Lock->DragMove(m_Index);
}

void BoardPiece::OnEndDrag(const PointerEvent&) {
    if (InPlay()) m_Lock->DragEnd(m_Index);
}

void BoardPiece::Confine(Vec2 corner, Vec2 opposite) {
    m_Min = glm::min(corner, opposite);
    m_Max = glm::max(corner, opposite);
}

bool BoardPiece::InPlay() const {
    // Until Init has set m_Lock, a piece ignores drags.
    return m_Lock && m_Lock->InPlay();
}

void DragMinigame::Init(const std::vector<std::string>& parameters) {
    for (int index = 0; index < PieceCount(); ++index) {
        auto& piece = PieceAt<BoardPiece>(index);
        piece.m_Lock = this;
        piece.m_Index = index;
        // Read before Minigame::Init, after which the piece may no longer stand where the template
        // put it.
        piece.m_BeginPos = piece.GetNode().AnchoredPosition();
    }
    Minigame::Init(parameters);
}

}  // namespace lantern

/*
 * Checks where a dragged piece is let go, glides it to its target if it is near enough, and opens
 * the lock when as many have arrived as there are pieces. The start and solved layouts place the
 * pieces directly instead. The gears also hide their pieces and start the turning animations on
 * opening.
 */
#include "puzzles/minigames/snap_boards.h"

#include <cmath>

#include "engine/scene/schema.h"
#include "engine/tween/node_tweens.h"
#include "shell/ui/extension.h"

namespace lantern {

void SnapPiece::Describe(Schema<SnapPiece>& schema) {
    schema.Field("m_TargetPos", &SnapPiece::m_TargetPos)
        .Field("m_MaxPos", &SnapPiece::m_Max)
        .Field("m_MinPos", &SnapPiece::m_Min);
}

void SnapMinigame::Describe(Schema<SnapMinigame>& schema) {
    schema.Extends<LockBase>().Field("m_Tolerance", &SnapMinigame::m_Tolerance);
}

void SnapMinigame::DragEnd(int index) {
    constexpr float kSnapSeconds = 0.25f;
    Node& node = TriggerNode(index);
    const Vec2 target = PieceAt<SnapPiece>(index).TargetPos();
    const Vec2 miss = node.AnchoredPosition() - target;
    // Each axis is tested alone: with a tolerance of 30, a miss of (30, 30) still snaps, while
    // (31, 0) leaves the piece where it was dropped.
    if (std::abs(miss.x) > m_Tolerance || std::abs(miss.y) > m_Tolerance) return;
    // Done before the glide begins, so that the piece cannot be picked up on its way and counted
    // twice.
    m_Triggers[index]->SetRaycastTarget(false);
    TweenAnchoredPosition(node, target, kSnapSeconds).OnComplete(*this, [this] {
        // Counted on arrival and not at the drop, so the lock does not open while the last piece
        // is still gliding.
        if (++m_Arrived == PieceCount()) LockOpen();
    });
}

void SnapMinigame::ShowStart() {
    m_Arrived = 0;
    for (int index = 0; index < PieceCount(); ++index) Put(index, PieceAt<SnapPiece>(index).BeginPos());
}

void SnapMinigame::ShowSolved() {
    for (int index = 0; index < PieceCount(); ++index) Put(index, PieceAt<SnapPiece>(index).TargetPos());
}

void SnapMinigame::Put(int index, Vec2 position) const {
    // A glide still running would carry the piece away from the position set next.
    KillTweens(TriggerNode(index));
    TriggerNode(index).SetAnchoredPosition(position);
}

void LockGearBase::Describe(Schema<LockGearBase>& schema) {
    schema.Extends<SnapMinigame>().Field("RotateAnim", &LockGearBase::m_RotateAnim);
}

void LockGearBase::Start() {
    // Covers a lock that is already open at this point; one that opens later gets its gears
    // turning through OnOpened.
    if (LockOpend()) TurnGears();
}

void LockGearBase::ShowSolved() {
    SnapMinigame::ShowSolved();
    for (const Ref<Image>& gear : m_Triggers) Extension::InVisiable(*gear);
}

void LockGearBase::OnOpened() {
    ShowSolved();
    TurnGears();
}

void LockGearBase::TurnGears() const {
    for (const Ref<TweenAnimation>& animation : m_RotateAnim) animation->PlayForward();
}

}  // namespace lantern

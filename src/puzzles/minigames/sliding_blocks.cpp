/*
 * Turns drags on the screen into slides of blocks on a board of cells, and opens the lock after a
 * slide that solves it. DragBegin confines the piece to the free range of its block; DragEnd
 * rounds the distance to whole steps, slides a copy of the board and shows the result. A piece and
 * its block share one index, since StartingBoard adds the blocks in the order of the pieces.
 */
#include "puzzles/minigames/sliding_blocks.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/schema.h"
#include "puzzles/minigames/places.h"

namespace lantern {
namespace {

// A cell that is begun counts as a whole one.
int StepsFor(float distance, float cellSize) {
    constexpr float kLeastDistance = 10;
    constexpr float kRoundingError = 0.01f;
    if (std::abs(distance) < kLeastDistance - kRoundingError) return 0;
    // With cells of 60, a drag of 9 gives 0 steps, 10 and 60 give 1, and 61 gives 2, with the sign
    // of the drag. Taking off the rounding error keeps a drag of 60.001 from counting as two
    // cells.
    return static_cast<int>(std::copysign(std::ceil((std::abs(distance) - kRoundingError) / cellSize), distance));
}

}  // namespace

void SlidingPiece::Describe(Schema<SlidingPiece>& schema) {
    schema.Field("m_PosX", &SlidingPiece::m_PosX)
        .Field("m_PosY", &SlidingPiece::m_PosY)
        .Field("m_SizeX", &SlidingPiece::m_SizeX)
        .Field("m_SizeY", &SlidingPiece::m_SizeY)
        .Field("m_MoveType", &SlidingPiece::m_MoveType);
}

Block SlidingPiece::StartingBlock() const {
    return {{m_PosX, m_PosY}, {m_SizeX, m_SizeY}, m_MoveType == 1 ? Vec2i(0, 1) : OtherAxis()};
}

void SlidingMinigame::Describe(Schema<SlidingMinigame>& schema) {
    schema.Extends<LockBase>()
        .Field("m_SizeX", &SlidingMinigame::m_SizeX)
        .Field("m_SizeY", &SlidingMinigame::m_SizeY)
        .Field("m_GridSize", &SlidingMinigame::m_GridSize);
}

SlidingBoard SlidingMinigame::StartingBoard() const {
    std::vector<Block> blocks;
    blocks.reserve(m_Triggers.size());
    for (int index = 0; index < PieceCount(); ++index) blocks.push_back(PieceAt<SlidingPiece>(index).StartingBlock());
    return {{m_SizeX, m_SizeY}, std::move(blocks)};
}

void SlidingMinigame::DragBegin(int index) {
    const auto [least, most] = m_Board.FreeRange(index);
    const Vec2i axis = m_Board.Blocks()[index].axis;
    const Vec2 rest = RestingPosition(index);
    PieceAt<SlidingPiece>(index).Confine(rest + Span(axis * least), rest + Span(axis * most));
}

void SlidingMinigame::DragEnd(int index) {
    const Vec2 way = TriggerNode(index).AnchoredPosition() - RestingPosition(index);
    // The slide is made on a copy, so that comparing it with m_Board tells a real move from one
    // that was too short or blocked. In the distance y is subtracted, because it grows upwards on
    // the screen and downwards on the board.
    SlidingBoard board = m_Board;
    // The drag was held to one axis, so at most one of the two counts.
    board.Slide(index, StepsFor(way.x - way.y, m_GridSize));
    const bool moved = board != m_Board;
    // Needed even when no block moved, as the piece may have been let go between two cells and has
    // to return to its resting position.
    Show(std::move(board));
    if (moved) ChargeOpen();
}

void SlidingMinigame::ChargeOpen() {
    if (IsSolved()) LockOpen();
}

void SlidingMinigame::Show(SlidingBoard board) {
    m_Board = std::move(board);
    for (int index = 0; index < PieceCount(); ++index) TriggerNode(index).SetAnchoredPosition(RestingPosition(index));
}

Vec2 SlidingMinigame::RestingPosition(int index) const {
    const auto& piece = PieceAt<SlidingPiece>(index);
    // BeginPos belongs to the starting cell, so only the cells moved since then count. A block
    // that began at (1, 2) and is now at (3, 2) rests 120 units further right when m_GridSize is
    // 60.
    return piece.BeginPos() + Span(m_Board.Blocks()[index].cell - piece.StartingBlock().cell);
}

void LockKlotskiBase::Describe(Schema<LockKlotskiBase>& schema) {
    schema.Extends<SlidingMinigame>()
        .Field("TrueTrans", &LockKlotskiBase::m_TrueTrans)
        .Field("m_TargetItem", &LockKlotskiBase::m_TargetItem)
        .Field("m_TargetX", &LockKlotskiBase::m_TargetX)
        .Field("m_TargetY", &LockKlotskiBase::m_TargetY);
}

BlockGoal LockKlotskiBase::Goal() const {
    // The goal needs a block number, so the target's image is looked up among the triggers, whose
    // order is also that of the blocks. The image has to be in that list.
    const auto target = std::ranges::find(m_Triggers, m_TargetItem->GetComponent<Image>(), &Ref<Image>::Get);
    return {static_cast<int>(target - m_Triggers.begin()), {m_TargetX, m_TargetY}};
}

void LockKlotskiBase::ShowSolved() {
    PutOn(m_TargetItem->GetNode(), *m_TrueTrans);
}

}  // namespace lantern

#pragma once

#include "puzzles/minigames/minigame.h"
#include "puzzles/minigames/rules/sliding_board.h"

namespace lantern {

// A piece of a board of cells. Its fields say where it starts, with x to the right and y down from the top left cell.
class SlidingPiece : public BoardPiece {
public:
    static void Describe(Schema<SlidingPiece>& schema);

    Block StartingBlock() const;

protected:
    // Its axis when m_MoveType is not 1, which always means up and down.
    virtual Vec2i OtherAxis() const { return {0, 0}; }

private:
    int m_PosX = 0;
    int m_PosY = 0;
    int m_SizeX = 1;
    int m_SizeY = 1;
    int m_MoveType = 0;
};

// Shows a SlidingBoard. It needs no origin: the template stands each piece on its starting cell, and a move is a
// multiple of m_GridSize from there. A piece let go 10 units or more from its cell goes on to the next whole one.
class SlidingMinigame : public DragMinigame {
public:
    static void Describe(Schema<SlidingMinigame>& schema);

    // As the template has it, with the blocks in the order of the triggers.
    SlidingBoard StartingBoard() const;

    void DragBegin(int index) override;
    void DragEnd(int index) override;

protected:
    using DragMinigame::DragMinigame;

    void ShowStart() override { Show(StartingBoard()); }

    const SlidingBoard& Board() const { return m_Board; }
    virtual void Show(SlidingBoard board);
    virtual bool IsSolved() const = 0;

    // That many cells as a distance on the screen, whose y runs the other way.
    Vec2 Span(Vec2i cells) const { return Vec2(cells.x, -cells.y) * m_GridSize; }

    int m_SizeX = 7;
    int m_SizeY = 7;
    float m_GridSize = 60;

private:
    void ChargeOpen();
    Vec2 RestingPosition(int index) const;

    SlidingBoard m_Board;
};

// A block: m_MoveType 0 slides sideways and 1 up and down.
class LockKlotskiDragItem : public SlidingPiece {
    Vec2i OtherAxis() const override { return {1, 0}; }
};

// The sliding blocks, "LockGame1": m_TargetItem must reach the cell (m_TargetX, m_TargetY) with its top left end.
//
// The template gives m_SizeX, m_SizeY and m_GridSize; the blocks as m_Triggers, each with a LockKlotskiDragItem; and
// TrueTrans, where the freed block then stands. That is best off the board, as a skip leaves the other blocks alone.
class LockKlotskiBase : public SlidingMinigame {
public:
    static void Describe(Schema<LockKlotskiBase>& schema);

    LockKlotskiBase() : SlidingMinigame("LockGame1") {}

    BlockGoal Goal() const;

private:
    bool IsSolved() const override { return Goal().IsMet(Board()); }
    void ShowSolved() override;

    Ref<Node> m_TrueTrans;
    Ref<LockKlotskiDragItem> m_TargetItem;
    int m_TargetX = 0;
    int m_TargetY = 0;
};

}  // namespace lantern

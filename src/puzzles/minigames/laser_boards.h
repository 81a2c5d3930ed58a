#pragma once

#include "puzzles/minigames/rules/laser_tracer.h"
#include "puzzles/minigames/sliding_blocks.h"

namespace lantern {

// A mirror or a receiver. With m_MoveType 1 it slides up and down, and otherwise it is fixed.
class LaserPiece : public SlidingPiece {
public:
    static void Describe(Schema<LaserPiece>& schema);

    LaserType GetDirection() const;
    Mirror AsMirror() const { return {GetDirection(), m_Type == kTwoWay && !m_IsGetType}; }
    // Where a beam leaves it: `rect`, or else its own pivot.
    const Node& Outlet() const { return m_Rect ? *m_Rect : GetNode(); }

private:
    // Such a piece ignores m_Dir, and points left or, with IsGetType, down. The one that points left is a splitter.
    static constexpr int kTwoWay = 1;

    Ref<Node> m_Rect;
    LaserType m_Dir = LaserType::Down;
    int m_Type = 2;
    bool m_IsGetType = false;
};

class Game6Item : public LaserPiece {};
class LaserDragItem : public LaserPiece {};

// Seven by seven cells of m_GridSize (60), with a beam that is drawn anew after each drag. The template gives:
//
// - m_Triggers: every piece, fixed ones and receivers too, each on the middle of its starting cell;
// - LaserBeginPos: the middle of the top right cell, where the beam starts downwards; segments take its scale;
// - parent: an empty object for the segments. A straight run that leaves the board overshoots its edge by half a cell,
//   which a RectClip here cuts off;
// - three inactive images to copy, each one cell long with its pivot on its tail: VerticalLaser points down (pivot
//   [0.5, 1]), CrosswiseLaser left ([1, 0.5]) and SlantLaser down and left ([1, 1]).
class LaserMinigame : public SlidingMinigame {
public:
    static void Describe(Schema<LaserMinigame>& schema);

    LaserTracer Tracer() const;

    void DragMove(int /*index*/) override { ClearBeam(); }

protected:
    LaserMinigame(std::string key, LaserRules rules) : SlidingMinigame(std::move(key)), m_Rules(rules) {}

    void Show(SlidingBoard board) override;
    bool IsSolved() const override { return Tracer().Trace(Board()).solves; }

private:
    void ClearBeam();
    void Draw(const BeamSegment& segment);

    const LaserRules m_Rules;
    Ref<Image> m_VerticalLaser;
    Ref<Image> m_CrosswiseLaser;
    Ref<Image> m_SlantLaser;
    Ref<Node> m_Parent;
    Ref<Node> m_LaserBeginPos;
    std::vector<Ref<Node>> m_Segments;
};

// The laser grid, "LockGame6", whose pieces carry a Game6Item. Triggers 0, 7, 10, 16 and 17 are the five that slide,
// and IfSkipPos marks their solved places. Solved, it draws the winning beam itself, and SkipImage, transparent until
// then, appears as well.
class M8Game6 : public LaserMinigame {
public:
    static void Describe(Schema<M8Game6>& schema);

    M8Game6() : LaserMinigame("LockGame6", LaserRules::Grid) {}

    // The layout that IfSkipPos marks; known from Init on.
    SlidingBoard SolvedBoard() const;

private:
    static constexpr std::array kSlidingPieces{0, 7, 10, 16, 17};

    void ShowSolved() override;

    std::array<Ref<Node>, kSlidingPieces.size()> m_IfSkipPos;
    Images m_SkipImage;
};

// The board with a splitter, whose pieces carry a LaserDragItem. It opens when the beam reaches every receiver, and
// finds its solved look by itself. The template must give m_OpreationName.
class LaserBase : public LaserMinigame {
public:
    LaserBase() : LaserMinigame("", LaserRules::Splitter) {}

private:
    void ShowSolved() override;
    void OnOpened() override;
};

}  // namespace lantern

#pragma once

#include "engine/animation/tween_animation.h"
#include "puzzles/minigames/minigame.h"

namespace lantern {

// A piece that is dragged freely between m_MinPos and m_MaxPos, 265 each way unless set, and belongs at m_TargetPos.
// All three are anchored positions, so under a parent in the middle of the drawing `m_TargetPos: drawing#socket` will
// do.
class SnapPiece : public BoardPiece {
public:
    static void Describe(Schema<SnapPiece>& schema);

    SnapPiece() { Confine(Vec2(-265), Vec2(265)); }

    Vec2 TargetPos() const { return m_TargetPos; }

private:
    Vec2 m_TargetPos{0};
};

class LockGearItem : public SnapPiece {};
class LockJigsawDragItem : public SnapPiece {};

// Pieces that glide home, and stay, when let go within m_Tolerance of it on both axes; it opens when the last has
// arrived. The template gives the pieces as m_Triggers, each where it starts. A dragged piece comes in front of its
// siblings, so they want a parent of their own.
class SnapMinigame : public DragMinigame {
public:
    static void Describe(Schema<SnapMinigame>& schema);

    void DragBegin(int index) override { TriggerNode(index).SetAsLastSibling(); }
    void DragEnd(int index) override;

protected:
    using DragMinigame::DragMinigame;

    void ShowStart() override;
    void ShowSolved() override;

private:
    void Put(int index, Vec2 position) const;

    float m_Tolerance = 30;
    int m_Arrived = 0;
};

// The jigsaw, "LockGame7", whose pieces carry a LockJigsawDragItem.
class LockJigsawBase : public SnapMinigame {
public:
    LockJigsawBase() : SnapMinigame("LockGame7") {}
};

// The gears, "LockGame3", which carry a LockGearItem. Solved, they turn transparent and RotateAnim plays: so the
// turning gears are other objects, transparent at first and listed in m_VisiableImages.
class LockGearBase : public SnapMinigame {
public:
    static void Describe(Schema<LockGearBase>& schema);

    LockGearBase() : SnapMinigame("LockGame3") {}

    void Start() override;

private:
    void ShowSolved() override;
    void OnOpened() override;
    void TurnGears() const;

    std::vector<Ref<TweenAnimation>> m_RotateAnim;
};

}  // namespace lantern

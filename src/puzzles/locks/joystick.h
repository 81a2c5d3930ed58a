#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "puzzles/drag_base.h"
#include "puzzles/lock_base.h"

namespace lantern {

class LockRockerBase;

// A knob that is dragged from cell to cell of a board, one step at a time. The cells are numbered along the rows.
class RockerPart : public DragBase {
public:
    static void Describe(Schema<RockerPart>& schema);

    void Init() override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

    // Back to the cell where it began.
    void ResetRocker();
    // To that cell at once, and for good.
    void Park(int cell);

private:
    void SetCell(int column, int row);
    void JumpTo(int column, int row);
    Tween Glide(float distance);

    Ref<LockRockerBase> m_Lock;
    int m_RowCount = 3;
    int m_ColCount = 3;
    int m_OffsetDis = 100;  // between cells
    int m_NowRowIndex = 1;
    int m_NowColIndex = 1;

    Ref<Image> m_Trigger;
    float m_MinMoveDis = 0;  // a shorter drag is no step
    float m_MoveSpeed = 0;
    int m_DefaultRowIndex = 0;
    int m_DefaultColIndex = 0;
    Vec2 m_DefaultPos{0};
    Vec2 m_RegionPos{0};  // of its present cell
};

// The cells that its knob visits must spell a code. After a wrong one the knob goes back.
class LockRockerBase : public LockBase {
public:
    static void Describe(Schema<LockRockerBase>& schema);

    void Init(const std::vector<std::string>& parameters) override;
    // The knob has stepped to a cell, and `glide` is carrying it there.
    void AddMyKey(int cell, const Tween& glide);

private:
    void ShowSolved() override;

    Ref<RockerPart> m_Rocker;
    std::string m_Key;  // a digit for each cell
    std::string m_MyKey;
};

}  // namespace lantern

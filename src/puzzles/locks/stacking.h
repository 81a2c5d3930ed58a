#pragma once

#include <vector>

#include "engine/ui/layout.h"
#include "puzzles/drag_base.h"
#include "puzzles/lock_base.h"

namespace lantern {

class LockHanoiTowerBase;

// A piece of a stacking lock. A template sets nothing on it: the lock tells it its number and its column.
class HanoiTowerPart : public DragBase {
public:
    void Init() override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

private:
    friend class LockHanoiTowerBase;

    Ref<LockHanoiTowerBase> m_Lock;
    int m_Key = 0;  // its place in the lock's m_Parts
    int m_ColIndex = 0;
    Ref<LayoutElement> m_LayoutElement;
    Ref<Image> m_Trigger;
};

// A column of a stacking lock. Both lists run from the bottom up.
struct LockHaoiTowerInfo {
    static void Describe(Schema<LockHaoiTowerInfo>& schema);

    // In the world, as it stands now: the column's width, and one and a half times its height.
    Rect DropArea() const;

    Ref<VerticalLayout> m_VerticalLayout;
    std::vector<int> m_Key;                    // the answer, by piece number
    std::vector<Ref<HanoiTowerPart>> m_MyKey;  // what lies on it
};

// Columns, from left to right, whose top pieces are dragged from one to another. Any piece may lie on any other.
class LockHanoiTowerBase : public LockBase {
public:
    static void Describe(Schema<LockHanoiTowerBase>& schema);

    void Init(const std::vector<std::string>& parameters) override;
    // A piece is let go: over a column it goes on top of that, and elsewhere it goes back.
    void ChargeMove(HanoiTowerPart& piece);

private:
    void CloseInit() override;
    void ShowSolved() override;
    void OnOpened() override { StopPieces(); }

    void Stack();
    void StopPieces();
    void ChargeCorrect();

    std::vector<LockHaoiTowerInfo> m_Infos;
    std::vector<Ref<HanoiTowerPart>> m_Parts;
};

}  // namespace lantern

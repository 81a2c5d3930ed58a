/*
 * A knob is dragged over a board of cells, and the cells it enters are read as a code. RockerPart
 * turns each drag into at most one step, sends the new cell's number to the lock, and glides the
 * rest of the way. LockRockerBase judges the entry and decides what happens when that glide ends:
 * the knob is freed, sent back to its start, or left locked. The knob takes no taps from the start
 * of a drag until then.
 */
#include "puzzles/locks/joystick.h"

#include <cmath>

#include "engine/scene/schema.h"
#include "engine/tween/node_tweens.h"
#include "puzzles/locks/code_entry.h"

namespace lantern {
namespace {

// Keeps a drag on one axis, so the knob cannot step diagonally. A tie counts as vertical: (30, 30)
// becomes (0, 30).
Vec2 AlongLongerAxis(Vec2 way) {
    return std::abs(way.x) > std::abs(way.y) ? Vec2(way.x, 0) : Vec2(0, way.y);
}

int Sign(float value) {
    return (value > 0) - (value < 0);
}

}  // namespace

void RockerPart::Describe(Schema<RockerPart>& schema) {
    schema.Extends<DragBase>()
        .Field("m_Lock", &RockerPart::m_Lock)
        .Field("m_RowCount", &RockerPart::m_RowCount)
        .Field("m_ColCount", &RockerPart::m_ColCount)
        .Field("m_OffsetDis", &RockerPart::m_OffsetDis)
        .Field("m_NowRowIndex", &RockerPart::m_NowRowIndex)
        .Field("m_NowColIndex", &RockerPart::m_NowColIndex);
}

void RockerPart::Init() {
    DragBase::Init();
    m_Trigger = GetComponent<Image>();
    // With cells 100 apart, a drag must cover 15 to count as a step, and the knob glides at 200 a
    // second.
    m_MinMoveDis = 0.15f * static_cast<float>(m_OffsetDis);
    m_MoveSpeed = 2 * static_cast<float>(m_OffsetDis);
    // The scene must place the knob on its starting cell, since the positions of the others are
    // reckoned from here.
    m_DefaultPos = GetNode().AnchoredPosition();
    m_DefaultColIndex = m_NowColIndex;
    m_DefaultRowIndex = m_NowRowIndex;
    SetCell(m_NowColIndex, m_NowRowIndex);
}

void RockerPart::OnBeginDrag(const PointerEvent& pointer) {
    DragBase::OnBeginDrag(pointer);
    m_Trigger->SetRaycastTarget(false);
}

void RockerPart::OnDrag(const PointerEvent& pointer) {
    DragBase::OnDrag(pointer);
    const Vec2 way = AlongLongerAxis(m_NowPos - m_RegionPos);
    if (Length(way) > m_MinMoveDis) GetNode().SetAnchoredPosition(m_RegionPos + way);
}

void RockerPart::OnEndDrag(const PointerEvent&) {
    const Vec2 way = AlongLongerAxis(m_NowPos - m_RegionPos);
    // A drag too short to be a step sends the knob back to the cell it came from, and the lock
    // hears nothing of it.
    if (Length(way) < m_MinMoveDis) {
        Glide(Length(way));
        return;
    }
    // Positions grow upwards but rows are counted downwards, hence the minus. SetCell must come
    // before Glide, which heads for the new cell's position; after a drag of 40 out of 100, the
    // remaining 60 take 0.3 seconds.
    SetCell(m_NowColIndex + Sign(way.x), m_NowRowIndex - Sign(way.y));
    m_Lock->AddMyKey(m_NowColIndex + m_RowCount * m_NowRowIndex, Glide(static_cast<float>(m_OffsetDis) - Length(way)));
}

void RockerPart::ResetRocker() {
    JumpTo(m_DefaultColIndex, m_DefaultRowIndex);
    // Needed because the lock puts this call in place of the glide's own ending, which would have
    // freed the knob.
    m_Trigger->SetRaycastTarget(true);
}

void RockerPart::Park(int cell) {
    // A glide still running would carry the knob away from the cell it is parked on.
    KillTweens(GetNode());
    JumpTo(cell % m_RowCount, cell / m_RowCount);
    m_Trigger->SetRaycastTarget(false);
}

// From there it can be dragged as far as each neighbouring cell.
void RockerPart::SetCell(int column, int row) {
    m_NowColIndex = column;
    m_NowRowIndex = row;
    const auto spacing = static_cast<float>(m_OffsetDis);
    m_RegionPos = m_DefaultPos + spacing * Vec2(column - m_DefaultColIndex, m_DefaultRowIndex - row);
    // The comparisons count as 0 or 1, so at an edge of the board the limit is the cell itself and
    // the knob has no room that way.
    m_Min = m_RegionPos - spacing * Vec2(column > 0, row < m_RowCount - 1);
    m_Max = m_RegionPos + spacing * Vec2((column < m_ColCount - 1), (row > 0));
}

void RockerPart::JumpTo(int column, int row) {
    SetCell(column, row);
    GetNode().SetAnchoredPosition(m_RegionPos);
}

Tween RockerPart::Glide(float distance) {
    return TweenAnchoredPosition(GetNode(), m_RegionPos, distance / m_MoveSpeed).OnComplete(*this, [this] {
        m_Trigger->SetRaycastTarget(true);
    });
}

void LockRockerBase::Describe(Schema<LockRockerBase>& schema) {
    schema.Extends<LockBase>().Field("m_Rocker", &LockRockerBase::m_Rocker).Field("m_Key", &LockRockerBase::m_Key);
}

void LockRockerBase::Init(const std::vector<std::string>& parameters) {
    // Parking the knob relies on the trigger and the starting position that this reads, so it must
    // precede anything that may show the lock as solved.
    m_Rocker->Init();
    LockBase::Init(parameters);
}

void LockRockerBase::AddMyKey(int cell, const Tween& glide) {
    const CodeVerdict verdict = EnterCode(m_MyKey, cell, m_Key);
    if (verdict == CodeVerdict::Wrong) glide.OnComplete(*this, [this] { m_Rocker->ResetRocker(); });
    if (verdict != CodeVerdict::Right) return;
    LockOpen();
    glide.OnComplete(*this, {});  // so the knob takes no more taps
}

void LockRockerBase::ShowSolved() {
    // The code's last digit is the cell where a solved knob rests. The key must not be empty.
    m_Rocker->Park(m_Key.at(m_Key.size() - 1) - '0');
}

}  // namespace lantern

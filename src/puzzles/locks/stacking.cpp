/*
 * Moves pieces between columns by dragging and opens the lock once each column holds its answer.
 * The m_MyKey lists decide where pieces are: ChargeMove edits them when a piece is let go, Stack
 * arranges the scene from them, and ChargeCorrect compares them with m_Key.
 */
#include "puzzles/locks/stacking.h"

#include <algorithm>

#include "engine/scene/schema.h"

namespace lantern {

void HanoiTowerPart::Init() {
    DragBase::Init();
    m_Trigger = GetComponent<Image>();
    m_LayoutElement = GetComponent<LayoutElement>();
    if (!m_LayoutElement) m_LayoutElement = GetNode().AddComponent<LayoutElement>();
}

void HanoiTowerPart::OnBeginDrag(const PointerEvent& pointer) {
    DragBase::OnBeginDrag(pointer);
    // Otherwise the column's layout would hold the piece in place against the pointer.
    m_LayoutElement->SetIgnoreLayout(true);
}

void HanoiTowerPart::OnEndDrag(const PointerEvent&) {
    // Reads where the piece was let go, so it comes before the layout takes hold again. If no
    // column took the piece, the layout then puts it back in its old one.
    m_Lock->ChargeMove(*this);
    m_LayoutElement->SetIgnoreLayout(false);
}

void LockHaoiTowerInfo::Describe(Schema<LockHaoiTowerInfo>& schema) {
    schema.Field("m_VerticalLayout", &LockHaoiTowerInfo::m_VerticalLayout)
        .Field("m_Key", &LockHaoiTowerInfo::m_Key)
        .Field("m_MyKey", &LockHaoiTowerInfo::m_MyKey);
}

Rect LockHaoiTowerInfo::DropArea() const {
    const Rect column = m_VerticalLayout->GetNode().WorldBounds();
    // A column 100 wide and 200 high gives halves of 50 and 150: an area 100 by 300, reaching 50
    // past the top and the bottom.
    const Vec2 half = column.Size() * Vec2(0.5f, 0.75f);
    return {column.Center() - half, column.Center() + half};
}

void LockHanoiTowerBase::Describe(Schema<LockHanoiTowerBase>& schema) {
    schema.Extends<LockBase>()
        .Field("m_Infos", &LockHanoiTowerBase::m_Infos)
        .Field("m_Parts", &LockHanoiTowerBase::m_Parts);
}

void LockHanoiTowerBase::Init(const std::vector<std::string>& parameters) {
    // Done before the base Init, as Stack and StopPieces need the m_Trigger that a piece looks up
    // in its own Init.
    for (int number = 0; number < std::ssize(m_Parts); ++number) {
        HanoiTowerPart& piece = *m_Parts[number];
        piece.Init();
        piece.m_Lock = this;
        piece.m_Key = number;
    }
    LockBase::Init(parameters);
}

void LockHanoiTowerBase::CloseInit() {
    Stack();
    LockBase::CloseInit();
}

void LockHanoiTowerBase::ShowSolved() {
    for (LockHaoiTowerInfo& column : m_Infos) {
        column.m_MyKey.clear();
        for (const int number : column.m_Key) column.m_MyKey.push_back(m_Parts.at(number));
    }
    Stack();
    // Must follow Stack, which makes the top pieces draggable again.
    StopPieces();
}

void LockHanoiTowerBase::ChargeMove(HanoiTowerPart& piece) {
    const Vec2 point = piece.GetNode().WorldPosition();
    // Where two areas overlap, the right one has the piece.
    const auto target = std::find_if(m_Infos.rbegin(), m_Infos.rend(), [point](const LockHaoiTowerInfo& column) {
        return column.DropArea().Contains(point);
    });
    if (target == m_Infos.rend()) return;
    // Taken off before it is added, or a drop on its own column would erase both entries.
    std::erase(m_Infos[piece.m_ColIndex].m_MyKey, &piece);
    target->m_MyKey.emplace_back(piece);
    Stack();
    ChargeCorrect();
}

// Puts the pieces where the columns' lists have them. A layout has its first child on top.
void LockHanoiTowerBase::Stack() {
    for (int index = 0; index < std::ssize(m_Infos); ++index) {
        const LockHaoiTowerInfo& column = m_Infos[index];
        for (const Ref<HanoiTowerPart>& piece : column.m_MyKey) {
            piece->m_ColIndex = index;
            piece->m_Trigger->SetRaycastTarget(piece == column.m_MyKey.back());
            piece->GetNode().SetParent(&column.m_VerticalLayout->GetNode());
            // Each piece goes above the one before: the list {2, 1, 0} ends with 0 as first child,
            // on top.
            piece->GetNode().SetAsFirstSibling();
        }
    }
}

void LockHanoiTowerBase::StopPieces() {
    for (const Ref<HanoiTowerPart>& piece : m_Parts) piece->m_Trigger->SetRaycastTarget(false);
}

void LockHanoiTowerBase::ChargeCorrect() {
    const auto isRight = [](const LockHaoiTowerInfo& column) {
        // Length and order count too, so a column with an empty answer must be empty.
        return std::ranges::equal(column.m_MyKey, column.m_Key, {}, [](const auto& piece) { return piece->m_Key; });
    };
    if (std::ranges::all_of(m_Infos, isRight)) LockOpen();
}

}  // namespace lantern

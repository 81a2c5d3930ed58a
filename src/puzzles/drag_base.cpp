/*
 * Moves a node with the pointer inside limits, and builds a magnifier on top of that. The offset
 * taken when a drag begins keeps the node from jumping to the pointer, and MagnifierBase reuses
 * the clamped m_NowPos to place its window and picture.
 */
#include "puzzles/drag_base.h"

#include <glm/common.hpp>

#include "engine/scene/schema.h"

namespace lantern {

void DragBase::Describe(Schema<DragBase>& schema) {
    schema.Field("m_Max", &DragBase::m_Max).Field("m_Min", &DragBase::m_Min);
}

void DragBase::Awake() {
    if (!m_Init) Init();
}

void DragBase::OnBeginDrag(const PointerEvent& pointer) {
    m_Offset = GetNode().AnchoredPosition() - InParent(pointer);
}

void DragBase::OnDrag(const PointerEvent& pointer) {
    // The offset stays as it was at a limit, so the node waits there until the pointer comes back
    // into range.
    m_NowPos = glm::clamp(InParent(pointer) + m_Offset, m_Min, m_Max);
    GetNode().SetAnchoredPosition(m_NowPos);
}

Vec2 DragBase::InParent(const PointerEvent& pointer) const {
    const Node* parent = GetNode().Parent();
    return parent ? parent->WorldToLocal(pointer.position) : pointer.position;
}

void MagnifierBase::Describe(Schema<MagnifierBase>& schema) {
    schema.Extends<DragBase>()
        .Field("m_MaskTrans", &MagnifierBase::m_MaskTrans)
        .Field("m_BigPicTrans", &MagnifierBase::m_BigPicTrans)
        .Field("m_PixelRate", &MagnifierBase::m_PixelRate);
}

void MagnifierBase::Init() {
    DragBase::Init();
    m_MagnifierRegionPos = GetNode().AnchoredPosition();
    // Stops the glass where the picture's edge meets the window's. For a picture of 1000, a window
    // of 200 and a rate of 2, the glass may move 200 each way, which slides the picture 400, half
    // of the spare 800. Neither part of m_PixelRate may be 0.
    const Vec2 range = (m_BigPicTrans->Size() - m_MaskTrans->Size()) * 0.5f / m_PixelRate;
    m_Max = m_MagnifierRegionPos + range;
    m_Min = m_MagnifierRegionPos - range;
}

void MagnifierBase::OnDrag(const PointerEvent& pointer) {
    DragBase::OnDrag(pointer);
    m_MaskTrans->SetAnchoredPosition(m_NowPos);
    m_BigPicTrans->SetAnchoredPosition((m_MagnifierRegionPos - m_NowPos) * m_PixelRate);
}

}  // namespace lantern

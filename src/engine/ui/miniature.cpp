/*
 * Fits the source's area into the node's rectangle for Stage to draw, and lays out a source that
 * is hidden.
 */
#include "engine/ui/miniature.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "engine/ui/layout.h"

namespace lantern {

void Miniature::Describe(Schema<Miniature>& schema) {
    schema.Field("source", &Miniature::m_Source)
        .Field("area", &Miniature::m_Area)
        .Field("leaveOutSource", &Miniature::m_LeaveOutSource);
}

Transform Miniature::SourceToNode() const {
    const Node& source = *m_Source;
    const Node& area = m_Area ? *m_Area : source;
    const Rect from = (source.WorldTransform().Inverse() * area.WorldTransform()).Bounds(area.LocalRect());
    const Rect to = GetNode().LocalRect();
    // An empty area could make the divisions below divide by zero; the zero scale makes
    // Stage::Draw skip the picture instead.
    if (from.Empty()) return {Vec2{0}, Vec2{0}, to.Center()};
    // The smaller ratio lets both sides fit: an area of 200 by 400 in a node of 100 by 100 gets
    // 0.25, not 0.5.
    const float scale = std::min(to.Size().x / from.Size().x, to.Size().y / from.Size().y);
    return Transform::From(to.Center() - from.Center() * scale, 0, Vec2{scale});
}

void Miniature::LateUpdate() {
    if (m_Source && !m_Source->IsActiveInHierarchy()) RebuildHiddenLayout(*m_Source);
}

}  // namespace lantern

/*
 * Supplies what the kinds of graphic share: the fields that a scene can set, the default hit test
 * on the node's rectangle, and the lookup of the rim to draw.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/schema.h"

namespace lantern {

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Field("color", &Graphic::m_Color)
        .Field("raycastTarget", &Graphic::m_RaycastTarget)
        .Method("SetAlpha", &Graphic::SetAlpha)
        .Method("SetRaycastTarget", &Graphic::SetRaycastTarget);
}

bool Graphic::Covers(Vec2 point) const {
    const Rect rect = GetNode().LocalRect();
    return !rect.Empty() && rect.Contains(point);
}

const Outline* Graphic::EnabledOutline() const {
    const auto* outline = GetComponent<Outline>();
    // A disabled outline counts as none, so callers need only test for null.
    return outline && outline->Enabled() ? outline : nullptr;
}

void Outline::Describe(Schema<Outline>& schema) {
    schema.Field("color", &Outline::m_Color).Field("width", &Outline::m_Width);
}

}  // namespace lantern

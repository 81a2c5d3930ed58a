/*
 * Moves one alpha towards 1 while the pointer is on the node and towards 0 otherwise, and writes
 * it to the listed graphics at each update.
 */
#include "shell/ui/hover_reveal.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "shell/ui/ui_root.h"

namespace lantern {

void HoverReveal::Describe(Schema<HoverReveal>& schema) {
    schema.Field("m_Graphics", &HoverReveal::m_Graphics);
}

void HoverReveal::Update() {
    constexpr float kFadeSeconds = 0.15f;
    // A full fade takes 0.15 seconds, so a frame of 0.03 seconds changes the alpha by 0.2.
    const float step = Time::Delta() / kFadeSeconds;
    Show(std::clamp(m_Alpha + (IsHovered() ? step : -step), 0.0f, 1.0f));
}

bool HoverReveal::IsHovered() const {
    const Vec2 pointer = Input::PointerPosition();
    if (!GetNode().WorldBounds().Contains(pointer)) return false;
    const std::vector<Graphic*> hits = UIRoot::Instance().GetCanvas().Raycast(pointer);
    // Only the first hit counts, so something else lying in front of the node ends the hover.
    return !hits.empty() && hits.front()->GetNode().IsWithin(GetNode());
}

void HoverReveal::Show(float alpha) {
    m_Alpha = alpha;
    for (const auto& graphic : m_Graphics) graphic->SetAlpha(alpha);
}

}  // namespace lantern

/*
 * Fits a canvas's node to the screen, and passes sorting order and clipping on to the stage.
 * CanvasScaler supplies the scale, and its setters make the canvas fit again at once.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/schema.h"
#include "engine/ui/graphic.h"

namespace lantern {

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("sortingOrder", &Canvas::m_SortingOrder);
}

std::vector<Graphic*> Canvas::Raycast(Vec2 point) const {
    std::vector<Graphic*> hits = Stage().Raycast(point);
    std::erase_if(hits, [this](const Graphic* hit) { return !hit->GetNode().IsWithin(GetNode()); });
    return hits;
}

void Canvas::FitScreen() {
    const auto* scaler = GetComponent<CanvasScaler>();
    const float scale = scaler ? scaler->ScaleFactor() / Screen::PixelsPerUnit() : 1;
    Node& node = GetNode();
    node.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    node.SetScale(Vec2(scale));
    // Dividing by the scale cancels the node's own, so the scaled node covers the screen exactly.
    node.SetSize(Screen::Size() / scale);
}

void CanvasScaler::Describe(Schema<CanvasScaler>& schema) {
    schema.Field("referenceResolution", &CanvasScaler::m_ReferenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::m_MatchWidthOrHeight);
}

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    m_ReferenceResolution = resolution;
    Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(std::optional<float> match) {
    m_MatchWidthOrHeight = match;
    Apply();
}

float CanvasScaler::ScaleFactor() const {
    const Vec2 fit = Vec2(Screen::PixelSize()) / m_ReferenceResolution;
    if (!m_MatchWidthOrHeight) return std::min(fit.x, fit.y);
    // A weighted geometric mean. For a fit of 2 by 1, a match of 0 gives 2, 1 gives 1 and 0.5
    // about 1.41; left empty, the smaller, 1, is taken.
    return std::pow(fit.x, 1 - *m_MatchWidthOrHeight) * std::pow(fit.y, *m_MatchWidthOrHeight);
}

void CanvasScaler::Apply() {
    if (auto* canvas = GetComponent<Canvas>()) canvas->FitScreen();
}

void RectClip::Modify(Staging& staging) const {
    const Rect bounds = staging.transform.Bounds(GetNode().LocalRect());
    // A clip already set can only be narrowed here, so nested clips add up.
    staging.clip = staging.clip ? staging.clip->Intersection(bounds) : bounds;
}

}  // namespace lantern

#pragma once

#include <optional>
#include <vector>

#include "engine/base/screen.h"
#include "engine/scene/component.h"
#include "engine/ui/stage.h"

namespace lantern {

// The root of a layer of interface. It keeps its node over the whole screen, and a higher sorting order lies in front.
class Canvas : public Component, public StagingModifier {
public:
    static void Describe(Schema<Canvas>& schema);

    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    // The graphics of this canvas that take taps at a point of the world, front first.
    std::vector<Graphic*> Raycast(Vec2 point) const;

    void FitScreen();

    void Awake() override { FitScreen(); }
    void OnScreenResized() override { FitScreen(); }
    void Modify(Staging& staging) const override { staging.sortingOrder = m_SortingOrder; }

private:
    int m_SortingOrder = 0;
};

// Scales the canvas on its node so that a reference resolution fills the screen.
class CanvasScaler : public Component {
public:
    static void Describe(Schema<CanvasScaler>& schema);

    Vec2 ReferenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(Vec2 resolution);

    // 0 matches the screen's width and 1 its height. Left empty, it is whichever keeps all of the reference in view.
    std::optional<float> MatchWidthOrHeight() const { return m_MatchWidthOrHeight; }
    void SetMatchWidthOrHeight(std::optional<float> match);

    // Pixels to a unit of the canvas.
    float ScaleFactor() const;

    void Awake() override { Apply(); }

private:
    void Apply();

    Vec2 m_ReferenceResolution = Screen::kReferenceSize;
    std::optional<float> m_MatchWidthOrHeight;
};

// While enabled, nothing below its node is shown or tapped outside the node's upright bounds.
class RectClip : public Component, public StagingModifier {
public:
    void Modify(Staging& staging) const override;
};

}  // namespace lantern

#pragma once

#include "engine/scene/node.h"

namespace lantern {

class CanvasScaler;

// How a reference resolution lies on the present screen.
struct ScreenFit {
    // Makes the scaler match the width of a narrower screen and the height of any other.
    static ScreenFit Apply(CanvasScaler& scaler);

    float aspect = 1;
    Vec3 fullScreenScale{1};  // what makes something of the reference size as wide as the screen
    Vec2 fullScreenSize{0};   // the reference size at that scale
};

// Fits the canvas on its node to the screen, and keeps the facts for whoever asks.
class ScreenAdaptCtrl : public Component {
public:
    static bool IsPad();
    static bool IsNotch() { return ScreenAspect() <= 0.5f; }
    static float ScreenAspect();
    static Vec3 FullScreenScale();
    static Vec3 FullScreenSize();

    void ScreenAdapt();

    void Start() override { ScreenAdapt(); }
    void OnScreenResized() override { Fit(); }

private:
    void Fit();
};

}  // namespace lantern

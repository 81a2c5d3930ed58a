#pragma once

#include "engine/render/renderer.h"

namespace lantern {

// Draws the running application, scene and GUI, on a surface.
class Presenter {
public:
    explicit Presenter(Surface& surface, Renderer::Resizing resizing = Renderer::Resizing::Wait)
        : m_Renderer(surface, resizing) {}

    // Call it after each frame. False when the picture is as it was, and nothing was painted.
    bool Present();

    // The surface has lost its picture.
    void Invalidate() { m_Renderer.Invalidate(); }

private:
    Renderer m_Renderer;
    DrawList m_List;
};

// The screen as it stands, drawn without a window.
Bitmap CaptureScreen();

}  // namespace lantern

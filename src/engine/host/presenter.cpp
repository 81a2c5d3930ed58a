/*
 * Draws the stage and the GUI's last pass through a renderer, onto a given surface or into a
 * bitmap in memory.
 */
#include "engine/host/presenter.h"

#include "engine/base/screen.h"
#include "engine/gui/gui.h"
#include "engine/render/software_surface.h"
#include "engine/render/sprite.h"
#include "engine/ui/stage.h"

namespace lantern {
namespace {

bool DrawScreen(Renderer& renderer, DrawList& list) {
    list.Clear();
    Stage().Draw(list);
    const Vec2i size = Screen::PixelSize();
    return renderer.Draw(list, {{size.x, size.y}, Screen::PixelsPerUnit()}, Gui::Drawn());
}

}  // namespace

bool Presenter::Present() {
    const bool painted = DrawScreen(m_Renderer, m_List);
    // Taken whether or not anything was painted.
    m_Renderer.Prefetch(Sprite::TakePrefetches());
    return painted;
}

// Uses a renderer and list of its own, and runs no new OnGUI pass.
Bitmap CaptureScreen() {
    SoftwareSurface surface;
    Renderer renderer(surface);
    DrawList list;
    DrawScreen(renderer, list);
    return surface.Frame();
}

}  // namespace lantern

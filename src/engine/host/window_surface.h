#pragma once

#include <memory>

#include "engine/render/surface.h"

struct SDL_Window;

namespace lantern {

// The inside of a real window.
class WindowSurface : public Surface {
public:
    // On the graphics card if the machine has one that works, and in software otherwise. SDL_RENDER_DRIVER overrides.
    static std::unique_ptr<WindowSurface> Open(SDL_Window& window);

    // On a dense display this is more than the window's size.
    virtual PixelSize Size() const = 0;
};

// Null if the card cannot do what is needed.
std::unique_ptr<WindowSurface> OpenGpuSurface(SDL_Window& window);

}  // namespace lantern

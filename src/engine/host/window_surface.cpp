#include "engine/host/window_surface.h"

#include <filesystem>
#include <string_view>

#include <SDL.h>

#include "engine/render/software_surface.h"

namespace lantern {
namespace {

// Paints in software and copies what changed to the window.
class CopyingSurface : public WindowSurface {
public:
    explicit CopyingSurface(SDL_Window& window) : m_Window(window) {}

    PixelSize Size() const override {
        PixelSize size;
        SDL_GetWindowSize(&m_Window, &size.width, &size.height);
        return size;
    }

    void Paint(PixelSize size, std::span<const Quad> quads, std::span<const PixelRect> changed) override {
        m_Software.Paint(size, quads, changed);
        SDL_Surface* target = SDL_GetWindowSurface(&m_Window);
        if (!target) return;
        const Bitmap& frame = m_Software.Frame();
        std::vector<SDL_Rect> copied;
        for (const PixelRect& wanted : changed) {
            const PixelRect area = wanted.Intersection({0, 0, target->w, target->h});
            if (area.Empty()) continue;
            const int offset = area.top * target->pitch + area.left * target->format->BytesPerPixel;
            SDL_ConvertPixels(area.Width(), area.Height(), SDL_PIXELFORMAT_XRGB8888, frame.Row(area.top) + area.left,
                              frame.Stride(), target->format->format, static_cast<char*>(target->pixels) + offset,
                              target->pitch);
            copied.push_back({area.left, area.top, area.Width(), area.Height()});
        }
        SDL_UpdateWindowSurfaceRects(&m_Window, copied.data(), static_cast<int>(copied.size()));
    }

private:
    SDL_Window& m_Window;
    SoftwareSurface m_Software;
};

// Without a card OpenGL still answers, with an emulation that is slower and far larger than painting directly.
bool WantsGpu() {
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return std::string_view(driver) != "software";
    std::error_code ignored;
    return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/nvidiactl", "/dev/dxg"},
                               [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

}  // namespace

std::unique_ptr<WindowSurface> WindowSurface::Open(SDL_Window& window) {
    if (auto gpu = WantsGpu() ? OpenGpuSurface(window) : nullptr) return gpu;
    // X11 takes pixels as they are; SDL would otherwise send them through OpenGL after all.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return std::make_unique<CopyingSurface>(window);
}

}  // namespace lantern

/*
 * Opens the SDL window and drives an application in it, one Step at a time. A step drains SDL's
 * events, where Handle deals with the window's own and queues the player's through Input::Push.
 * Then the application's frame runs, its wishes for the screen saver and text input are carried
 * out, the presenter draws, and the thread sleeps until the next frame is due. What must last
 * between steps sits in Window::State.
 */
#include "engine/host/window.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include <unistd.h>

#include "engine/application.h"
#include "engine/base/screen.h"
#include "engine/gui/gui.h"
#include "engine/host/presenter.h"
#include "engine/host/sdl_handle.h"
#include "engine/host/sdl_input.h"
#include "engine/host/window_surface.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/ui/event_system.h"

namespace lantern {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPausedFrameRate = 10;
constexpr int kDefaultFrameRate = 60;
constexpr Vec2i kSmallestWindow{284, 160};

[[noreturn]] void ThrowNoWindow(std::string_view reason) {
    throw std::runtime_error("Cannot open a window: " + std::string(reason));
}

class VideoSystem {
public:
    VideoSystem() {
        // Hints go in before the video starts. With this one, the click that brings the window to
        // the front also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowNoWindow(SDL_GetError());
        // With no display SDL falls back on a driver that shows nothing, and the game would seem to hang.
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            // A constructor that throws gets no destructor call, so the subsystem has to be shut
            // down by hand.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            ThrowNoWindow("there is no display");
        }
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// The reference size, enlarged by quarters while it leaves a margin on the desktop.
Vec2i SuitableSize() {
    // Stays zero if the query fails, and the clamp below then gives the plain reference size.
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vec2 room = Vec2(desktop.w, desktop.h) * 0.85f / Screen::kReferenceSize;
    // Room for 1.7 times the reference gives floor(6.8) / 4 = 1.5; 0.6 is raised to 1, and 2.6 is
    // cut to 2.
    return Screen::kReferenceSize * std::clamp(std::floor(std::min(room.x, room.y) * 4) / 4, 1.0f, 2.0f);
}

SdlHandle<SDL_Window> OpenWindow(const std::string& title, Vec2i size) {
    SdlHandle<SDL_Window> window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                                  size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) ThrowNoWindow(SDL_GetError());
    SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
    // SDL may start with text input on; FollowWishes turns it on once something is typed into.
    SDL_StopTextInput();
    return window;
}

}  // namespace

struct Window::State {
    State(const std::string& title, std::optional<Vec2i> size)
        : window(OpenWindow(title, size.value_or(SuitableSize()))) {}

    // Pixels to each of the window's own units.
    float Density() const {
        int width = 1;
        SDL_GetWindowSize(window.get(), &width, nullptr);
        return static_cast<float>(surface->Size().width) / static_cast<float>(width);
    }

    void Handle(const SDL_Event& event, Application& application);
    void FollowWishes(const Application& application) const;
    void WaitForNextFrame(int frameRate);

    // Members are built from the top down: sizing and opening the window need the video, the
    // surface needs the window, and the presenter needs the surface. They are destroyed in
    // reverse, so their order must stay.
    VideoSystem video;
    SdlHandle<SDL_Window> window;
    std::unique_ptr<WindowSurface> surface = WindowSurface::Open(*window);
    Presenter presenter{*surface, Renderer::Resizing::ShowOldSize};
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    SdlHandle<SDL_Cursor> hand{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)};
    // Set by input and by a drawn frame, since either can change what lies under the pointer.
    bool cursorIsStale = false;
    bool minimized = false;
    int framesDrawn = 0;
};

void Window::State::Handle(const SDL_Event& event, Application& application) {
    if (event.type == SDL_QUIT) {
        application.Quit();
    } else if (event.type == SDL_WINDOWEVENT) {
        const int what = event.window.event;
        if (what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED) presenter.Invalidate();
        minimized = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED;
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
        // A held F11 repeats; the repeats are kept out, or the window would flip between the two
        // modes.
        const bool full = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
        SDL_SetWindowFullscreen(window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else if (const auto input = TranslateInput(event, Density())) {
        Input::Push(*input);
        cursorIsStale = true;
    }
}

void Window::State::FollowWishes(const Application& application) const {
    application.neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();

    // An input method is only switched on while something is being typed into, and shows its choices beside that.
    const std::optional<Rect> field = Input::TypingArea();
    const bool typing = field || Gui::WantsText();
    if (typing == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (!typing) return SDL_StopTextInput();
    SDL_StartTextInput();
    if (!field) return;
    // World space goes to pixels and then, by the density, to the window units that SDL expects.
    const Vec2i corner = Screen::ToPixel({field->min.x, field->max.y}) / Density();
    const Vec2i size = field->Size() * Screen::PixelsPerUnit() / Density();
    SDL_Rect area{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
}

// Frames are due at even times; after a late one the count starts afresh, with no hurry to catch up.
void Window::State::WaitForNextFrame(int frameRate) {
    // With frames 16 ms apart and the last due at 100, a clock at 110 waits until 116, but one at
    // 130 makes 130 the new due time and does not wait. The rate must be above zero.
    nextFrame = std::max(nextFrame + Clock::duration(std::chrono::seconds(1)) / frameRate, Clock::now());
    std::this_thread::sleep_until(nextFrame);
}

Window::Window(const std::string& title, std::optional<Vec2i> size) : m_State(std::make_unique<State>(title, size)) {}

Window::~Window() = default;

Vec2i Window::PixelSize() const {
    const auto [width, height] = m_State->surface->Size();
    return {std::max(width, 1), std::max(height, 1)};
}

void Window::SetIcon(const Texture& icon) {
    // Borrows the texture's bytes, four to a pixel with no gap between rows. SDL makes its own
    // copy for the window, so the picture can go at the end.
    const SdlHandle<SDL_Surface> picture(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(icon.Rgba().data()), icon.Width(), icon.Height(),
                                           32, 4 * icon.Width(), SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(m_State->window.get(), picture.get());
}

void Window::Run(Application& application) {
    // Time that passed between opening the window and running must not count towards the first
    // frame.
    m_State->lastFrame = m_State->nextFrame = Clock::now();
    while (!application.RequestedExit()) Step(application);
}

void Window::Step(Application& application) {
    State& state = *m_State;
    for (SDL_Event event; SDL_PollEvent(&event);) state.Handle(event, application);
    application.Resize(PixelSize());
    application.SetPaused(state.minimized && !application.runInBackground);

    const Clock::time_point now = Clock::now();
    // Stores the new time and yields the old one, so the application gets the seconds since the
    // previous frame began, the wait included.
    application.Frame(std::chrono::duration<float>(now - std::exchange(state.lastFrame, now)).count());
    state.FollowWishes(application);
    if (!state.minimized && state.presenter.Present()) {
        ++state.framesDrawn;
        state.cursorIsStale = true;
    }
    if (std::exchange(state.cursorIsStale, false)) {
        SDL_Cursor* cursor = EventRouter::Instance().WantsHandCursor() ? state.hand.get() : SDL_GetDefaultCursor();
        if (cursor != SDL_GetCursor()) SDL_SetCursor(cursor);
    }

    // Zero or less falls back to the default, which also keeps the division in WaitForNextFrame
    // valid.
    const int wanted = application.targetFrameRate > 0 ? application.targetFrameRate : kDefaultFrameRate;
    state.WaitForNextFrame(application.IsPaused() ? kPausedFrameRate : wanted);
}

int Window::FramesDrawn() const {
    return m_State->framesDrawn;
}

std::string DesktopLanguage() {
    const SdlHandle<SDL_Locale> locales(SDL_GetPreferredLocales());
    // Both the list and its language can be null. "pt" passes, while a three-letter code such as
    // "fil" becomes "en".
    const std::string language = locales && locales->language ? locales->language : "";
    return language.size() == 2 ? language : "en";
}

void ShowFatalError(const std::string& title, const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    // The box has no parent, so it does not depend on a window having been opened.
    if (!isatty(STDERR_FILENO)) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace lantern

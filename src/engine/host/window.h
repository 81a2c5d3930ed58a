#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/math.h"

namespace lantern {

class Application;
class Texture;

// The real window, and the loop that runs an application in it. It may outlast one application and run the next.
class Window {
public:
    // Without a size, it takes one that suits the desktop. Throws when there is no display to open it on.
    Window(const std::string& title, std::optional<Vec2i> size);
    ~Window();

    Vec2i PixelSize() const;
    void SetIcon(const Texture& icon);

    // Runs frames until the application asks to end; closing the window asks on its behalf.
    void Run(Application& application);
    // One of those: input, a frame, drawing if anything changed, and the wait until the next is due.
    void Step(Application& application);

    int FramesDrawn() const;

private:
    struct State;

    std::unique_ptr<State> m_State;
};

// The user's first language as an ISO 639-1 code; "en" when none is set.
std::string DesktopLanguage();

// Tells the player why the game cannot go on: on standard error, and in a message box unless that is a terminal.
void ShowFatalError(const std::string& title, const std::string& message);

}  // namespace lantern

#pragma once

#include <cstdint>
#include <string>

#include <sys/types.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/base/math.h"
#include "support/temp_dir.h"

namespace lantern {

// An X server of the test's own, on which this process opens its windows for as long as it lasts. Leaks are not looked
// for meanwhile.
class VirtualDisplay {
public:
    // Throws if Xvfb does not start.
    VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    // Runs xdotool; false if it fails.
    [[nodiscard]] static bool Drive(const std::string& commands);

    // Asks the window that has the focus to close, as a window manager does for its close button.
    static void PressCloseButton();

    // What the screen shows there, as 0xRRGGBB.
    std::uint32_t ColorAt(Vec2i pixel) const;

private:
#ifdef __SANITIZE_ADDRESS__
    // Xlib, D-Bus and the OpenGL driver keep memory to the end.
    __lsan::ScopedDisabler m_NoLeakCheck;
#endif
    TempDir m_Folder;
    pid_t m_Server = 0;
};

}  // namespace lantern

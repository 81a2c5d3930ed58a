/*
 * Starts Xvfb as a child process on a display number that it picks itself, and points DISPLAY at
 * it. xdotool and the Xlib calls here find the server through that variable, so they need a living
 * VirtualDisplay. Pixels are read straight from the screen file that Xvfb keeps in m_Folder.
 */
#include "support/virtual_display.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <X11/Xlib.h>
#include <arpa/inet.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lantern {

VirtualDisplay::VirtualDisplay() {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("Cannot make a pipe");
    const std::string writeEnd = std::to_string(ends[1]);
    m_Server = fork();
    if (m_Server == 0) {
        // The server goes too if the test process dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", "1600x900x24", "-nolisten", "tcp",
               "-noreset", "-fbdir", m_Folder.Path().c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    // With this copy open, the read below would never see the end of the pipe if Xvfb failed to
    // start.
    close(ends[1]);
    // It writes the number that it chose once it is ready.
    std::string display = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
    close(ends[0]);
    if (display == ":") throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", display.c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
    kill(m_Server, SIGTERM);
    // Waits for the server to be gone before m_Folder, a member, is removed.
    waitpid(m_Server, nullptr, 0);
}

bool VirtualDisplay::Drive(const std::string& commands) {
    return std::system(("xdotool " + commands).c_str()) == 0;
}

void VirtualDisplay::PressCloseButton() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) throw std::runtime_error("Cannot reach Xvfb");
    XEvent event{.xclient = {.type = ClientMessage,
                             .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                             .format = 32,
                             .data = {.l = {static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False))}}}};
    int revertTo = 0;
    XGetInputFocus(display, &event.xclient.window, &revertTo);
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    // Closing the connection also flushes the event that was queued.
    XCloseDisplay(display);
}

// The server keeps its screen in an XWD file: a header of big-endian words, a colour table, and the rows.
std::uint32_t VirtualDisplay::ColorAt(Vec2i pixel) const {
    std::ifstream screen(m_Folder / "Xvfb_screen0", std::ios::binary);
    const auto wordAt = [&](std::streamoff offset) {
        std::uint32_t word = 0;
        screen.seekg(offset).read(reinterpret_cast<char*>(&word), sizeof word);
        return word;
    };
    const std::uint32_t headerSize = ntohl(wordAt(0));
    const std::uint32_t stride = ntohl(wordAt(48));
    const std::uint32_t colors = ntohl(wordAt(76));
    // With a stride of 6400, pixel (2, 1) lies 6408 bytes past the colour table. The mask drops
    // the byte above the colour.
    return wordAt(headerSize + 12 * colors + stride * pixel.y + 4 * pixel.x) & 0xffffff;
}

}  // namespace lantern

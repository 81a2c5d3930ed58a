/*
 * Keeps what the player is doing, for the application to ask about during a frame. Push gathers
 * events as they arrive; BeginFrame makes them the frame's events and plays them in order into the
 * pointer and the switches, which then stay put until the next BeginFrame. The typing area goes
 * the other way, from the application to the host, and is seen at once.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/application.h"
#include "engine/base/screen.h"

namespace lantern::Input {
namespace {

// A key or the pointer's button.
struct Switch {
    bool held = false;
    bool pressed = false;
    bool released = false;

    void Set(bool down) {
        // Flags only a change, so a repeated press of a held key does nothing. Down and up within
        // one frame leave held false with both flags set.
        if (std::exchange(held, down) != down) (down ? pressed : released) = true;
    }
    void BeginFrame() { pressed = released = false; }
};

struct State {
    std::vector<InputEvent> pending;
    std::vector<InputEvent> events;
    Vec2 pointer{0};
    Switch button;
    std::array<Switch, EnumNames(Key{}).size()> keys;
    std::optional<Rect> typingArea;

    Switch& Of(Key key) { return keys.at(static_cast<std::size_t>(key)); }

    void Apply(const PointerMoved& event) { pointer = Screen::ToWorld(event.pixel); }
    void Apply(const PointerPressed& event) { SetButton(event.pixel, true); }
    void Apply(const PointerReleased& event) { SetButton(event.pixel, false); }
    void Apply(const KeyPressed& event) { Of(event.key).Set(true); }
    void Apply(const KeyReleased& event) { Of(event.key).Set(false); }
    // Takes the wheel and text events, which are found through Events. A new event type lands here
    // too unless it gets its own overload.
    void Apply(const auto& /*leavesNoState*/) {}

    void SetButton(Vec2 pixel, bool down) {
        // A press can come without a move before it, so it brings the pointer along.
        pointer = Screen::ToWorld(pixel);
        button.Set(down);
    }
};

State& Current() {
    return App().Slot<State>();
}

}  // namespace

Vec2 PointerPosition() {
    return Current().pointer;
}
bool PointerHeld() {
    return Current().button.held;
}
bool PointerWasPressed() {
    return Current().button.pressed;
}
bool PointerWasReleased() {
    return Current().button.released;
}

bool KeyHeld(Key key) {
    return Current().Of(key).held;
}
bool KeyWasPressed(Key key) {
    return Current().Of(key).pressed;
}
bool KeyWasReleased(Key key) {
    return Current().Of(key).released;
}

const std::vector<InputEvent>& Events() {
    return Current().events;
}

void Push(InputEvent event) {
    Current().pending.push_back(std::move(event));
}

const std::optional<Rect>& TypingArea() {
    return Current().typingArea;
}
void SetTypingArea(std::optional<Rect> area) {
    Current().typingArea = area;
}

void BeginFrame() {
    State& state = Current();
    // Must come before the events are applied, or it would wipe what they set.
    state.button.BeginFrame();
    for (Switch& key : state.keys) key.BeginFrame();
    state.events = std::exchange(state.pending, {});
    for (const InputEvent& event : state.events)
        std::visit([&](const auto& happened) { state.Apply(happened); }, event);
}

}  // namespace lantern::Input

#pragma once

#include <array>
#include <string>
#include <variant>

#include "engine/base/math.h"

namespace lantern {

// The keys that something answers to. Escape stands for a phone's back key.
enum class Key {
    Escape,
    Return,
    Tab,
    Space,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Period,
    Comma,
    Slash,
    M
};

constexpr auto EnumNames(Key) {
    return std::array{"Escape", "Return", "Tab",  "Space", "Backspace", "Delete", "Left",  "Right",
                      "Up",     "Down",   "Home", "End",   "Period",    "Comma",  "Slash", "M"};
}

// The pointer is the mouse with its left button, or the first finger. Positions are pixels of the drawing surface,
// from its top left corner with y down.
struct PointerMoved {
    Vec2 pixel;
};
struct PointerPressed {
    Vec2 pixel;
};
struct PointerReleased {
    Vec2 pixel;
};

// In notches; y is positive away from the player and x to the right.
struct WheelTurned {
    Vec2 notches;
};

// Sent again while a held key repeats.
struct KeyPressed {
    Key key;
};
struct KeyReleased {
    Key key;
};

// Finished text in UTF-8, from the keyboard, an input method or the clipboard.
struct TextTyped {
    std::string text;
};

// What an input method is still composing; empty when it gives up.
struct TextComposed {
    std::string text;
};

// What a host hands to the application.
using InputEvent = std::variant<PointerMoved, PointerPressed, PointerReleased, WheelTurned, KeyPressed, KeyReleased,
                                TextTyped, TextComposed>;

}  // namespace lantern

#pragma once

#include <optional>
#include <vector>

#include "engine/input/input_event.h"

// What the player did since the last frame. A press and a release within one frame are both seen.
namespace lantern::Input {

Vec2 PointerPosition();  // in world space
bool PointerHeld();
bool PointerWasPressed();
bool PointerWasReleased();

bool KeyHeld(Key key);
bool KeyWasPressed(Key key);  // repeats do not count
bool KeyWasReleased(Key key);

// All of it, in order.
const std::vector<InputEvent>& Events();

// For the host: the next frame will see this event.
void Push(InputEvent event);

// Where text is being typed, in world space, so that the host can bring up the input method there; empty while none is.
const std::optional<Rect>& TypingArea();
void SetTypingArea(std::optional<Rect> area);

// For the application's frame loop.
void BeginFrame();

}  // namespace lantern::Input

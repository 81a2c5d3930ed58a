#pragma once

#include <optional>

#include "engine/input/input_event.h"

union SDL_Event;

namespace lantern {

// Nothing for an event that is not input. `density` is the pixels to each of the window's own units. SDL reports the
// first finger as the mouse, so touch needs nothing of its own.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, float density);

}  // namespace lantern

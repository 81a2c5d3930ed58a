/*
 * Gives SDL's objects a single owner that releases each with the SDL function for its type.
 */
#pragma once

#include <memory>

#include <SDL.h>

namespace lantern {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
    // Chosen only for pointer types without an overload above, such as the text from
    // SDL_GetClipboardText.
    void operator()(void* memory) const { SDL_free(memory); }
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

}  // namespace lantern

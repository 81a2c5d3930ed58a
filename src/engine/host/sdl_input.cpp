/*
 * Turns one SDL event into the engine's own input event, or into nothing when the engine has no
 * use for it. Pointer positions are scaled from window units to pixels on the way, and key codes
 * go through a table that knows just the keys of Key. Nothing is remembered between calls, so each
 * event is judged by itself.
 */
#include "engine/host/sdl_input.h"

#include "engine/host/sdl_handle.h"

namespace lantern {
namespace {

std::optional<Key> TranslateKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_TAB: return Key::Tab;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PERIOD: return Key::Period;
        case SDLK_COMMA: return Key::Comma;
        case SDLK_SLASH: return Key::Slash;
        case SDLK_m: return Key::M;
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, float density) {
    switch (event.type) {
        // At a density of 2, a pointer at (100, 50) becomes pixel (200, 100).
        case SDL_MOUSEMOTION: return PointerMoved{Vec2(event.motion.x, event.motion.y) * density};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) break;
            const Vec2 pixel = Vec2(event.button.x, event.button.y) * density;
            return event.type == SDL_MOUSEBUTTONDOWN ? InputEvent(PointerPressed{pixel}) : PointerReleased{pixel};
        }
        case SDL_MOUSEWHEEL: return WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_KEYDOWN:
            // Has to come before the key table, which has no V and would drop the paste. Either
            // Ctrl key counts.
            if (event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & KMOD_CTRL)) {
                // SDL hands over the clipboard text as memory the caller must free; the event
                // takes its copy before the handle lets go.
                const SdlHandle<char> pasted(SDL_GetClipboardText());
                return TextTyped{pasted ? pasted.get() : ""};
            }
            if (const auto key = TranslateKey(event.key.keysym.sym)) return KeyPressed{*key};
            break;
        case SDL_KEYUP:
            if (const auto key = TranslateKey(event.key.keysym.sym)) return KeyReleased{*key};
            break;
        case SDL_TEXTINPUT: return TextTyped{event.text.text};
        case SDL_TEXTEDITING: return TextComposed{event.edit.text};
        default: break;
    }
    return std::nullopt;
}

}  // namespace lantern

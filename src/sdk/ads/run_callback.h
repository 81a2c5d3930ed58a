#pragma once

#include <functional>

namespace lantern {

// Runs a stored callback if there is one. It runs a copy, as the callback may well ask for the next ad and so replace
// itself.
template <class... Args>
void RunCallback(std::function<void(Args...)> callback, Args... args) {
    if (callback) callback(args...);
}

}  // namespace lantern

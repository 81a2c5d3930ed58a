/*
 * Sends each line to the sink at once, on the writing thread, and then to the listeners on the
 * main thread, through `Dispatcher::Post` if need be. The sink is guarded by a mutex; the listener
 * list has none and so belongs to the main thread, while other threads read only `hasListeners`.
 */
#include "engine/base/platform_log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/application.h"
#include "engine/application_setup.h"
#include "engine/base/dispatcher.h"

namespace lantern::PlatformLog {
namespace {

struct Listener {
    Ref<const Object> owner;
    LogSink hear;
};

struct State {
    // Recursive, so that a sink which logs does not deadlock on its own thread.
    std::recursive_mutex sinkMutex;
    std::vector<Listener> listeners;
    std::atomic<bool> hasListeners = false;
    bool telling = false;  // a listener that logs must not hear itself
};

void Print(LogLevel level, const std::string& message) {
    // In the order of `LogLevel`, whose value is the index.
    constexpr std::array kLabels{"info", "warning", "error", "exception"};
    std::fprintf(stderr, "%s: %s\n", kLabels[static_cast<int>(level)], message.c_str());
}

void TellListeners(LogLevel level, const std::string& message) {
    State& state = App().Slot<State>();
    if (std::exchange(state.telling, true)) return;
    // Goes through a copy, as a listener may add or remove others. Owners are checked one by one,
    // since an earlier listener may have destroyed a later one's.
    for (const Listener& listener : std::vector(state.listeners)) {
        if (listener.owner) RunLogged([&] { listener.hear(level, message); });
    }
    state.telling = false;
}

}  // namespace

void Write(LogLevel level, std::string_view text) {
    const std::string message(text);
    // Without an application there are no slots to look in.
    if (!Application::Current()) return Print(level, message);

    State& state = App().Slot<State>();
    {
        const std::lock_guard lock(state.sinkMutex);
        const LogSink& sink = App().Setup().logSink;
        sink ? sink(level, message) : Print(level, message);
    }
    if (!state.hasListeners) return;
    if (Dispatcher::IsMainThread()) return TellListeners(level, message);
    Dispatcher::Post([level, message] { TellListeners(level, message); });
}

void Listen(const Object& owner, LogSink listener) {
    State& state = App().Slot<State>();
    state.listeners.push_back({owner, std::move(listener)});
    state.hasListeners = true;
}

void StopListening(const Object& owner) {
    State& state = App().Slot<State>();
    // Also sweeps out listeners whose owners are gone.
    std::erase_if(state.listeners, [&](const Listener& each) { return !each.owner || each.owner == &owner; });
    state.hasListeners = !state.listeners.empty();
}

}  // namespace lantern::PlatformLog

#include "core/timers/routine_runner.h"

#include <stdexcept>

namespace lantern {
namespace {

Routine CallAfter(float seconds, Action callback) {
    co_await Seconds(seconds);
    callback();
}

}  // namespace

void RoutineRunner::AddCoroutine(const std::string& name, Routine routine) {
    RemoveCoroutine(name);
    m_Coroutines.emplace(name, StartRoutine(std::move(routine)));
}

void RoutineRunner::RemoveCoroutine(const std::string& name) {
    if (auto entry = m_Coroutines.extract(name)) entry.mapped().Stop();
}

void RoutineRunner::RemoveAllCoroutine() {
    for (auto& [name, routine] : std::exchange(m_Coroutines, {})) routine.Stop();
}

void RoutineRunner::DelayStart(int frame, Action callback) {
    StartRoutine(Delay(frame, std::move(callback)));
}

void RoutineRunner::DelayStart(float time, Action callback) {
    StartRoutine(Delay(time, std::move(callback)));
}

Routine RoutineRunner::Delay(int /*frame*/, Action callback) {
    return Delay(0.0f, std::move(callback));
}

Routine RoutineRunner::Delay(float time, Action callback) {
    if (!callback) throw std::invalid_argument("A delayed call needs a callback");
    return CallAfter(time, std::move(callback));
}

}  // namespace lantern

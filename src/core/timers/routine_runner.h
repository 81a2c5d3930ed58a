#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace lantern {

// Runs routines for others: named ones, which can be replaced or stopped, and delayed calls, which cannot.
// All waits are in game time.
class RoutineRunner : public Component {
public:
    // Stops the routine of that name first.
    void AddCoroutine(const std::string& name, Routine routine);
    void RemoveCoroutine(const std::string& name);
    void RemoveAllCoroutine();

    // A whole number always means the next frame; write seconds as a float. An empty callback throws
    // std::invalid_argument.
    void DelayStart(int frame, Action callback);
    void DelayStart(float time, Action callback);
    void DelayAction(float time, Action callback) { DelayStart(time, std::move(callback)); }

    // The routines behind DelayStart, not yet started.
    static Routine Delay(int frame, Action callback);
    static Routine Delay(float time, Action callback);

private:
    std::map<std::string, RoutineHandle> m_Coroutines;
};

}  // namespace lantern

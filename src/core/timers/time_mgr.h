#pragma once

#include <memory>
#include <vector>

#include "core/component_singleton.h"

namespace lantern::Kestrin::Core {

// A call that is due after some game time, once or again and again.
struct TimeTask {
    TimeTask(float delay, bool repeats, Action callback)
        : timeDelay(delay), timeDelayOnly(delay), repeat(repeats), timeTaskCallBack(std::move(callback)) {}
    TimeTask(float delay, Action callback) : TimeTask(delay, true, std::move(callback)) {}

    float timeDelay;      // the seconds left
    float timeDelayOnly;  // the full delay
    bool repeat;
    Action timeTaskCallBack;
};

using TimeTaskPtr = std::shared_ptr<TimeTask>;

// Counts timer tasks down every frame. A callback may add and remove tasks, its own too.
class TimeMgr : public ComponentSingleton<TimeMgr> {
public:
    static constexpr ComponentSingletonAttribute kPlacement{"K_SDK/TimeMgr"};

    // Callbacks cannot be compared, so the task that comes back is what RemoveTask takes.
    TimeTaskPtr AddTask(float timeDelay, bool repeat, Action callback);
    void AddTask(const TimeTaskPtr& task);
    bool RemoveTask(const TimeTaskPtr& task);
    void RemoveAll();

    void Update() override;

private:
    // A removed task leaves an empty place until the next tick is over.
    std::vector<TimeTaskPtr> m_TaskList;
};

}  // namespace lantern::Kestrin::Core

#include "core/timers/time_mgr.h"

#include <algorithm>

#include "engine/base/platform_log.h"
#include "engine/base/time.h"

namespace lantern::Kestrin::Core {

TimeTaskPtr TimeMgr::AddTask(float timeDelay, bool repeat, Action callback) {
    return m_TaskList.emplace_back(std::make_shared<TimeTask>(timeDelay, repeat, std::move(callback)));
}

void TimeMgr::AddTask(const TimeTaskPtr& task) {
    if (task && std::ranges::find(m_TaskList, task) == m_TaskList.end()) m_TaskList.push_back(task);
}

bool TimeMgr::RemoveTask(const TimeTaskPtr& task) {
    const auto place = std::ranges::find(m_TaskList, task);
    if (!task || place == m_TaskList.end()) return false;
    place->reset();
    return true;
}

void TimeMgr::RemoveAll() {
    std::ranges::fill(m_TaskList, nullptr);
}

void TimeMgr::Update() {
    for (std::size_t index = 0; index < m_TaskList.size(); ++index) {
        const TimeTaskPtr task = m_TaskList[index];
        if (!task) continue;
        task->timeDelay -= Time::Delta();
        if (task->timeDelay > 0) continue;

        if (task->timeTaskCallBack) RunLogged(task->timeTaskCallBack);
        if (task->repeat) {
            task->timeDelay = task->timeDelayOnly;
        } else {
            m_TaskList[index].reset();
        }
    }
    std::erase(m_TaskList, nullptr);
}

}  // namespace lantern::Kestrin::Core

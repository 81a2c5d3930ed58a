#include "core/timers/delay_call_action.h"

#include "engine/base/platform_log.h"
#include "engine/base/time.h"

namespace lantern::K_SDK {

void DelayCallAction::Update() {
    // The walk is over a copy, which leaves the actions free to change the map.
    const auto actions = m_UpdateActions;
    m_IsRunAction = true;
    for (const auto& named : actions) {
        if (named.second) RunLogged([&] { named.second(Time::Delta()); });
    }
    m_IsRunAction = false;
}

}  // namespace lantern::K_SDK

/*
 * Registers the core components under names spelled out by hand, not derived from the types:
 * TimeMgr goes without its namespace, while DelayCallAction carries K_SDK and a dot in front.
 */
#include "core/components.h"

#include "core/http/www_request.h"
#include "core/log_to_screen.h"
#include "core/timers/coroutine_manager.h"
#include "core/timers/delay_call_action.h"
#include "core/timers/time_mgr.h"
#include "engine/scene/component_registry.h"

namespace lantern {

void RegisterCore(ComponentRegistry& registry) {
    registry.Add<CoroutineManager>("CoroutineManager");
    registry.Add<LogToScreen>("LogToScreen");
    registry.Add<K_SDK::DelayCallAction>("K_SDK.DelayCallAction");
    registry.Add<Kestrin::Core::TimeMgr>("TimeMgr");
    registry.Add<WWWRequest>("WWWRequest");
}

}  // namespace lantern

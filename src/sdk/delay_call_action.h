#pragma once

#include "core/boot_object.h"
#include "core/timers/routine_runner.h"
#include "sdk/ads/ad_manager.h"

namespace lantern {

// A runner on the ad manager's object, for analytics and the identity settings. It is not K_SDK::DelayCallAction.
class DelayCallAction : public RoutineRunner {
public:
    static DelayCallAction& Instance() {
        return HostedInstance<DelayCallAction>([]() -> Node& { return Ref(AdManager::Instance())->GetNode(); });
    }
};

}  // namespace lantern

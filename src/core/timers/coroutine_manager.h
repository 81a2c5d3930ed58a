#pragma once

#include "core/boot_object.h"
#include "core/timers/routine_runner.h"

namespace lantern {

// The game's runner. It sits on the boot object, so its routines outlast any window or view.
class CoroutineManager : public RoutineRunner {
public:
    static CoroutineManager& Instance() { return BootObject::Hosted<CoroutineManager>(); }
};

}  // namespace lantern

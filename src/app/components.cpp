/*
 * Registers the component types of nine libraries by handing one registry to each library's own
 * function in turn; Launch calls this before it loads the scene, so a new library needs its call
 * here.
 */
#include "app/components.h"

#include "assets/components.h"
#include "core/components.h"
#include "devtools/components.h"
#include "engine/components.h"
#include "identity/components.h"
#include "platform/components.h"
#include "puzzles/components.h"
#include "sdk/components.h"
#include "shell/components.h"

namespace lantern {

void RegisterAllComponents(ComponentRegistry& registry) {
    RegisterEngine(registry);
    RegisterPlatform(registry);
    RegisterCore(registry);
    RegisterAssets(registry);
    RegisterSdk(registry);
    RegisterShell(registry);
    RegisterPuzzles(registry);
    RegisterIdentity(registry);
    RegisterDevtools(registry);
}

}  // namespace lantern

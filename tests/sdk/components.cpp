#include "app/components.h"

#include "assets/components.h"
#include "core/components.h"
#include "engine/components.h"
#include "platform/components.h"
#include "sdk/components.h"

namespace lantern {

// All that this program has, as it links nothing above the SDK layer.
void RegisterAllComponents(ComponentRegistry& registry) {
    RegisterEngine(registry);
    RegisterPlatform(registry);
    RegisterCore(registry);
    RegisterAssets(registry);
    RegisterSdk(registry);
}

}  // namespace lantern

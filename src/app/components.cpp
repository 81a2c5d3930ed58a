#include "app/components.h"

#include "assets/components.h"
#include "core/components.h"
#include "engine/components.h"

namespace lantern {

void RegisterAllComponents(ComponentRegistry& registry) {
    RegisterEngine(registry);
    RegisterCore(registry);
    RegisterAssets(registry);
}

}  // namespace lantern

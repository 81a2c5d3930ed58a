#include "app/components.h"

#include "engine/components.h"

namespace lantern {

void RegisterAllComponents(ComponentRegistry& registry) {
    RegisterEngine(registry);
}

}  // namespace lantern

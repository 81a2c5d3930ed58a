#include "engine/components.h"

#include "engine/scene/component_registry.h"

namespace lantern {

void RegisterEngine([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace lantern

/*
 * Declares the core's registration; a forward declaration of the registry suffices here.
 */
#pragma once

namespace lantern {

class ComponentRegistry;

void RegisterCore(ComponentRegistry& registry);

}  // namespace lantern

/*
 * Declares the engine's registration function, with the registry only forward-declared.
 */
#pragma once

namespace lantern {

class ComponentRegistry;

void RegisterEngine(ComponentRegistry& registry);

}  // namespace lantern

/*
 * Declares the one call that enters the puzzle components in a registry.
 */
#pragma once

namespace lantern {

class ComponentRegistry;

void RegisterPuzzles(ComponentRegistry& registry);

}  // namespace lantern

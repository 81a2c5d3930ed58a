/*
 * Declares the one call that enters the minigames in a registry.
 */
#pragma once

namespace lantern {

class ComponentRegistry;

void RegisterMinigames(ComponentRegistry& registry);

}  // namespace lantern

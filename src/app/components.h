#pragma once

namespace lantern {

class ComponentRegistry;

// Every component type of the game, for a run and for pack alike.
void RegisterAllComponents(ComponentRegistry& registry);

}  // namespace lantern

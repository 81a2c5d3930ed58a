/*
 * Declares the one function that registers the mission scripts in a registry.
 */
#pragma once

namespace lantern {

class ComponentRegistry;

void RegisterMissionScripts(ComponentRegistry& registry);

}  // namespace lantern

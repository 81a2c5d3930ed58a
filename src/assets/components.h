/*
 * Declares the function that adds the asset components to a registry.
 */
#pragma once

namespace lantern {

class ComponentRegistry;

void RegisterAssets(ComponentRegistry& registry);

}  // namespace lantern

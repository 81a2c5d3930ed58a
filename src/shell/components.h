/*
 * Declares the call that enters the shell's component types in a registry.
 */
#pragma once

namespace lantern {

class ComponentRegistry;

void RegisterShell(ComponentRegistry& registry);

}  // namespace lantern

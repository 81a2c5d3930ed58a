/*
 * Declares the one call that registers the SDK's components.
 */
#pragma once

namespace lantern {

class ComponentRegistry;

void RegisterSdk(ComponentRegistry& registry);

}  // namespace lantern

#pragma once

namespace lantern {

class ComponentRegistry;

void RegisterPlatform(ComponentRegistry& registry);

}  // namespace lantern

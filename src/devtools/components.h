#pragma once

namespace lantern {

class ComponentRegistry;

void RegisterDevtools(ComponentRegistry& registry);

}  // namespace lantern

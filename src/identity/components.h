#pragma once

namespace lantern {

class ComponentRegistry;

void RegisterIdentity(ComponentRegistry& registry);

}  // namespace lantern

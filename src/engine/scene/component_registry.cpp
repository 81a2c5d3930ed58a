/*
 * Finds component types by name or by C++ type. The second map points into the first, which works
 * because std::map does not move its entries.
 */
#include "engine/scene/component_registry.h"

#include <stdexcept>

#include "engine/application.h"

namespace lantern {

ComponentRegistry& ComponentRegistry::Instance() {
    return App().Slot<ComponentRegistry>();
}

ComponentRegistry& ComponentRegistry::Add(ComponentType type) {
    // Copied first, since type has been moved from by the time the error message needs the name.
    const std::string name = type.name;
    const auto [place, added] = m_ByName.emplace(name, std::move(type));
    if (!added) throw std::logic_error("Two component types are called " + name);
    m_ByType.emplace(place->second.lineage.front(), &place->second);
    return *this;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto found = m_ByName.find(name);
    return found == m_ByName.end() ? nullptr : &found->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
    const auto found = m_ByType.find(type);
    return found == m_ByType.end() ? nullptr : found->second;
}

}  // namespace lantern

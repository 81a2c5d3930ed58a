#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/scene/schema.h"

namespace lantern {

// A component class under the name that templates use for it.
struct ComponentType : TypeInfo {
    std::string name;
    std::unique_ptr<Component> (*create)() = nullptr;
};

// The component types that templates and messages can name. Each library adds its own, in its components.cpp.
class ComponentRegistry {
public:
    // The running application's; pack keeps one of its own.
    static ComponentRegistry& Instance();

    template <class T>
    ComponentRegistry& Add(const char* name) {
        return Add({DescribeType<T>(), name, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }});
    }

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(std::type_index type) const;
    const ComponentType* TypeOf(const Component& component) const { return Find(typeid(component)); }

private:
    ComponentRegistry& Add(ComponentType type);

    std::map<std::string, ComponentType, std::less<>> m_ByName;
    std::map<std::type_index, const ComponentType*> m_ByType;
};

}  // namespace lantern

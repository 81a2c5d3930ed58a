#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component_registry.h"
#include "pack/yaml_value.h"

namespace lantern::Packing {

// A component of an object, with its fields as they were written.
struct ComponentSource {
    const ComponentType* type = nullptr;
    YamlValue fields;
};

// An object of a template once all pieces are in place.
struct ObjectSource {
    std::string name;
    YamlValue keys;  // those in lower case, without the children
    std::vector<ComponentSource> components;
    bool hasUnknownComponent = false;
    std::optional<std::size_t> parent;
    std::size_t depth = 0;
    std::size_t end = 0;  // the index after its last descendant
};

// The objects of one template in tree order, and how they find each other by name.
class ObjectTree {
public:
    ObjectTree(YamlValue root, const ComponentRegistry& registry, Diagnostics& diagnostics);

    std::size_t Size() const { return m_Objects.size(); }
    const ObjectSource& operator[](std::size_t index) const { return m_Objects[index]; }

    // What the object `from` means by `path`: one object, or with a `*` every match. Throws when there is none.
    std::vector<std::size_t> Find(const std::string& path, std::size_t from, const Location& where) const;

private:
    void Add(YamlValue object, std::optional<std::size_t> parent);
    void AddComponents(ObjectSource& object, const YamlValue& written) const;
    bool Matches(std::size_t index, std::string_view path) const;
    std::size_t Nearest(std::vector<std::size_t> matches, const std::string& path, const Location& where) const;
    std::string PathOf(std::size_t index) const;

    const ComponentRegistry& m_Registry;
    Diagnostics& m_Diagnostics;
    std::vector<ObjectSource> m_Objects;
};

}  // namespace lantern::Packing

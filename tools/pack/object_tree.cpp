/*
 * Flattens a tree of written objects into one list and finds objects in it by path. Add stores an
 * object before its children, depth first, so the descendants of an object are the indices from
 * the one after it up to its `end`. Find relies on that order to search a subtree as a plain
 * range.
 */
#include "pack/object_tree.h"

#include <algorithm>
#include <cctype>

#include <fnmatch.h>

#include "pack/shorthands.h"

namespace lantern::Packing {

ObjectTree::ObjectTree(YamlValue root, const ComponentRegistry& registry, Diagnostics& diagnostics)
    : m_Registry(registry), m_Diagnostics(diagnostics) {
    Add(std::move(root), std::nullopt);
}

void ObjectTree::Add(YamlValue written, std::optional<std::size_t> parent) {
    // The children are taken out first, so that what is left can be sorted into components and
    // keys.
    auto children = written.Extract("children").value_or(YamlValue());
    const std::size_t index = m_Objects.size();
    ObjectSource& object = m_Objects.emplace_back();
    object.parent = parent;
    object.depth = parent ? m_Objects[*parent].depth + 1 : 0;

    m_Diagnostics.Attempt([&] { object.name = written.Get("name").Text(); });
    // Shorthands are expanded before the loop below, so that it sees their outcome. A failure here
    // also marks the object, as its components may then be incomplete.
    object.hasUnknownComponent = !m_Diagnostics.Attempt([&] { ExpandShorthands(written); });
    const auto isComponent = [](const YamlValue& member) {
        // A member is a component if its key starts with a capital letter; the rest are the
        // object's own keys.
        return std::isupper(static_cast<unsigned char>(member.key[0])) != 0;
    };
    for (const YamlValue& member : written.children) {
        if (!isComponent(member)) continue;
        object.hasUnknownComponent |= !m_Diagnostics.Attempt([&] { AddComponents(object, member); });
    }
    std::erase_if(written.children, isComponent);
    object.keys = std::move(written);

    for (YamlValue& child : children.children) Add(std::move(child), index);
    // Adding children may move the list in memory, so `object` can no longer be used here. For a
    // root with children A and C, where A has a child B, the order is root, A, B, C; A ends at 3
    // and the root at 4.
    m_Objects[index].end = m_Objects.size();
}

// A list stands for several components of one type.
void ObjectTree::AddComponents(ObjectSource& object, const YamlValue& written) const {
    const ComponentType* type = m_Registry.Find(written.key);
    if (!type) throw ContentError(written.Where(), "unknown component '{}'", written.key);
    if (!written.IsList()) return object.components.push_back({type, written});
    for (const YamlValue& fields : written.children) object.components.push_back({type, fields});
}

std::vector<std::size_t> ObjectTree::Find(const std::string& path, std::size_t from, const Location& where) const {
    if (path == ".") return {from};
    if (path == ".." && m_Objects[from].parent) return {*m_Objects[from].parent};

    // Searches below the object first, then below its parent, and so on outwards. The nearest
    // scope with a match decides, even if there are more matches further out.
    for (std::optional scope = from; scope; scope = m_Objects[*scope].parent) {
        std::vector<std::size_t> matches;
        for (std::size_t index = *scope + 1; index < m_Objects[*scope].end; ++index) {
            if (Matches(index, path)) matches.push_back(index);
        }
        if (matches.empty()) continue;
        // A path with a star means all the matches in that scope; without one it must come down to
        // a single object.
        if (path.find('*') != path.npos) return matches;
        return {Nearest(std::move(matches), path, where)};
    }
    // The root lies below no scope, so it is tried by itself at the end.
    if (Matches(0, path)) return {0};
    throw ContentError(where, "unknown object '{}'", path);
}

// Compares from the last name upwards, so a path may start at any depth: "Menu/Play" fits a Play
// whose parent is Menu, wherever that Menu is.
bool ObjectTree::Matches(std::size_t index, std::string_view path) const {
    const ObjectSource& object = m_Objects[index];
    const auto slash = path.rfind('/');
    const std::string_view last = slash == path.npos ? path : path.substr(slash + 1);
    // Only a name with a star is a pattern; any other must be equal to the object's name.
    const bool named = last.find('*') == last.npos ? last == object.name
                                                   : fnmatch(std::string(last).c_str(), object.name.c_str(), 0) == 0;
    return named && (slash == path.npos || (object.parent && Matches(*object.parent, path.substr(0, slash))));
}

// The shallowest match wins. Depths 2, 3 and 3 give the one at 2, while 3 and 3 are ambiguous and
// throw. `matches` must not be empty.
std::size_t ObjectTree::Nearest(std::vector<std::size_t> matches, const std::string& path,
                                const Location& where) const {
    const auto depthOf = [this](std::size_t index) { return m_Objects[index].depth; };
    std::ranges::stable_sort(matches, {}, depthOf);
    if (matches.size() > 1 && depthOf(matches[0]) == depthOf(matches[1])) {
        throw ContentError(where, "'{}' could be {} or {}", path, PathOf(matches[0]), PathOf(matches[1]));
    }
    return matches.front();
}

std::string ObjectTree::PathOf(std::size_t index) const {
    const ObjectSource& object = m_Objects[index];
    return object.parent ? PathOf(*object.parent) + '/' + object.name : object.name;
}

}  // namespace lantern::Packing

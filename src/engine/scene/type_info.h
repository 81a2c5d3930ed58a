#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/io/asset.h"

namespace lantern {

class Component;
class FieldValue;
struct TypeInfo;

// What a field holds, as far as pack needs to know to check and compile it.
struct FieldType {
    enum class Kind { Bool, Int, Float, String, Vector2, Vector3, Color, Enum, Object, Asset, Calls, List, Record };

    Kind kind = Kind::Bool;
    std::vector<std::string> members;          // Enum: the names of 0, 1, 2 and so on
    std::optional<std::type_index> component;  // Object: the component it must carry; none for the node itself
    EntryKind asset = EntryKind::Text;         // Asset
    std::shared_ptr<const FieldType> element;  // List
    std::optional<std::size_t> length;         // List: set when it must have exactly that many
    std::shared_ptr<const TypeInfo> record;    // Record
};

struct FieldInfo {
    std::string name;
    FieldType type;
    std::string names;  // what its strings are the names of, for pack to look up: "item", "text", "paragraph"
    std::function<void(void* object, const FieldValue& value)> set;
};

struct MethodInfo {
    std::string name;
    std::optional<FieldType::Kind> parameter;  // Bool, Int, Float or String
    std::function<void(void* object, const std::string& argument)> call;

    // The component must be of the very type that this method was found in.
    void Call(Component& component, const std::string& argument) const;
};

// What a class has said about itself in its Describe, that of its bases included.
struct TypeInfo {
    std::vector<std::type_index> lineage;  // the class and the bases it extends
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    bool IsA(std::type_index type) const;
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;

    void Inherit(const TypeInfo& base, void* (*toBase)(void*));
    void SetFields(void* object, const FieldValue& values) const;
};

}  // namespace lantern

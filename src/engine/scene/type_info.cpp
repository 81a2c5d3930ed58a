/*
 * Looks up a class's fields and methods by name and runs them on an object passed as an untyped
 * pointer. Inherit copies a base's entries into a derived type, wrapped so that they accept the
 * derived pointer. Lookup runs backwards, so inherited entries must be added before the class's
 * own.
 */
#include "engine/scene/type_info.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/field_value.h"

namespace lantern {
namespace {

// From the back, so that a class's own entry hides that of its base.
template <class Info>
const Info* FindNamed(const std::vector<Info>& infos, std::string_view name) {
    const auto found = std::find_if(infos.rbegin(), infos.rend(), [&](const Info& info) { return info.name == name; });
    return found == infos.rend() ? nullptr : &*found;
}

}  // namespace

void MethodInfo::Call(Component& component, const std::string& argument) const {
    // The cast yields the address of the whole object, which under multiple inheritance can differ
    // from that of its Component part.
    call(dynamic_cast<void*>(&component), argument);
}

bool TypeInfo::IsA(std::type_index type) const {
    return std::ranges::find(lineage, type) != lineage.end();
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    return FindNamed(fields, name);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    return FindNamed(methods, name);
}

void TypeInfo::Inherit(const TypeInfo& base, void* (*toBase)(void*)) {
    lineage.insert(lineage.end(), base.lineage.begin(), base.lineage.end());
    for (const FieldInfo& field : base.fields) {
        // Wrappers nest: over two levels, the outer one converts derived to middle, then the inner
        // one middle to base.
        fields.emplace_back(field).set = [toBase, set = field.set](void* object, const FieldValue& value) {
            set(toBase(object), value);
        };
    }
    for (const MethodInfo& method : base.methods) {
        methods.emplace_back(method).call = [toBase, call = method.call](void* object, const std::string& argument) {
            call(toBase(object), argument);
        };
    }
}

void TypeInfo::SetFields(void* object, const FieldValue& values) const {
    values.ForEachMember([&](const std::string& name, const FieldValue& value) {
        const FieldInfo* field = FindField(name);
        // Members handled before the unknown one stay set.
        if (!field) throw std::runtime_error("unknown field " + name);
        field->set(object, value);
    });
}

}  // namespace lantern

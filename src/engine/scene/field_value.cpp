/*
 * Converts template JSON into the engine's types. Nodes appear in it as indexes into m_Copy, the
 * nodes of the copy being made, so one template can be read for many copies. Both members are
 * references, so a FieldValue must not outlive the JSON or the vector.
 */
#include "engine/scene/field_value.h"

#include <nlohmann/json.hpp>

#include "engine/base/platform_log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace lantern {

bool FieldValue::AsBool() const {
    return m_Value.get<bool>();
}
std::int64_t FieldValue::AsInt() const {
    // A fraction is cut off, not refused: 2.7 reads as 2.
    return m_Value.get<std::int64_t>();
}
float FieldValue::AsFloat() const {
    return m_Value.get<float>();
}
std::string FieldValue::AsString() const {
    return m_Value.get<std::string>();
}
Vec2 FieldValue::AsVec2() const {
    return {(*this)[0].AsFloat(), (*this)[1].AsFloat()};
}
Vec3 FieldValue::AsVec3() const {
    return {AsVec2(), (*this)[2].AsFloat()};
}

Color FieldValue::AsColor() const {
    const Vec3 rgb = AsVec3();
    return {rgb.x, rgb.y, rgb.z, (*this)[3].AsFloat()};
}

Node* FieldValue::AsNode() const {
    return m_Value.is_null() ? nullptr : m_Copy.at(m_Value.get<std::size_t>());
}

std::shared_ptr<const Asset> FieldValue::AsAsset(EntryKind kind) const {
    // Null means no asset and passes silently, while a name that no open bundle holds is logged
    // and also gives null.
    if (m_Value.is_null()) return nullptr;
    auto asset = FindAsset(kind, AsString());
    if (!asset) PlatformLog::Error("No open bundle holds " + AsString());
    return asset;
}

Event FieldValue::AsCalls() const {
    Event event;
    for (const nlohmann::json& call : m_Value) {
        Node* node = m_Copy.at(call.at("object").get<std::size_t>());
        const std::string argument = call.value("argument", "");
        // Without a component the call switches the node itself, and any argument but "true"
        // switches it off.
        if (!call.contains("component")) {
            event.AddListener(*node, [node, active = argument == "true"] { node->SetActive(active); });
            continue;
        }
        // The index counts the node's components in their present order, so the one it names must
        // have been added by now.
        Component* component = node->Components().at(call.at("component").get<std::size_t>()).get();
        const auto name = call.at("method").get<std::string>();
        const MethodInfo* method = ComponentRegistry::Instance().TypeOf(*component)->FindMethod(name);
        if (!method) throw std::runtime_error("unknown method " + name);
        event.AddListener(*component, [component, method, argument] { method->Call(*component, argument); });
    }
    return event;
}

std::size_t FieldValue::Length() const {
    return m_Value.size();
}

FieldValue FieldValue::operator[](std::size_t index) const {
    return {m_Value.at(index), m_Copy};
}

void FieldValue::ForEachMember(const std::function<void(const std::string&, const FieldValue&)>& visit) const {
    // Members come sorted by name, as nlohmann's default object is a std::map.
    for (const auto& [name, value] : m_Value.get_ref<const nlohmann::json::object_t&>()) visit(name, {value, m_Copy});
}

}  // namespace lantern

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/math.h"
#include "engine/io/asset.h"
#include "engine/scene/event.h"

namespace lantern {

class Node;

// One value of a compiled template, read on behalf of the copy being made. Each reader throws if it is of another kind.
class FieldValue {
public:
    FieldValue(const nlohmann::json& value, const std::vector<Node*>& copy) : m_Value(value), m_Copy(copy) {}

    bool AsBool() const;
    std::int64_t AsInt() const;
    float AsFloat() const;
    std::string AsString() const;
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;
    Color AsColor() const;
    Node* AsNode() const;
    std::shared_ptr<const Asset> AsAsset(EntryKind kind) const;
    Event AsCalls() const;

    std::size_t Length() const;
    FieldValue operator[](std::size_t index) const;
    void ForEachMember(const std::function<void(const std::string& name, const FieldValue& value)>& visit) const;

private:
    const nlohmann::json& m_Value;
    const std::vector<Node*>& m_Copy;
};

}  // namespace lantern

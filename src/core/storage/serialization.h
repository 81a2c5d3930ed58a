#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/helpers/dictionary.h"
#include "core/storage/json_util.h"

// The JSON shapes of the save files. A wrapper made from a collection borrows it; one that was read owns its own.
// FromJson gives nothing for empty text and throws a std::exception for damaged text.
namespace lantern {

// A dictionary as the arrays "keys" and "values", paired by position.
template <class TKey, class TValue>
class SerializationDictionary {
public:
    using Target = Dictionary<TKey, TValue>;

    explicit SerializationDictionary(Target& target) : m_Target(std::shared_ptr<void>(), &target) {}

    Target& ToDictionary() const { return *m_Target; }

    std::string ToJson() const {
        Shape shape;
        for (const auto& [key, value] : *m_Target) {
            shape.keys.push_back(key);
            shape.values.push_back(value);
        }
        return Kestrin::Core::JsonUtil::ToJson(shape);
    }

    static std::optional<SerializationDictionary> FromJson(std::string_view json) {
        if (json.empty()) return std::nullopt;
        const auto shape = Kestrin::Core::JsonUtil::Parse(json).get<Shape>();
        auto target = std::make_shared<Target>();
        for (std::size_t i = 0; i < std::min(shape.keys.size(), shape.values.size()); ++i) {
            if (target->count(shape.keys[i])) throw std::invalid_argument("a key is listed twice");
            (*target)[shape.keys[i]] = shape.values[i];
        }
        return SerializationDictionary(std::move(target));
    }

private:
    struct Shape {
        std::vector<TKey> keys;
        std::vector<TValue> values;

        static void JsonFields(auto& self, auto field) {
            field("keys", self.keys);
            field("values", self.values);
        }
    };

    explicit SerializationDictionary(std::shared_ptr<Target> target) : m_Target(std::move(target)) {}

    std::shared_ptr<Target> m_Target;
};

// A list as the array "target".
template <class T>
class SerializationList {
public:
    explicit SerializationList(std::vector<T>& target) : m_Target(std::shared_ptr<void>(), &target) {}

    std::vector<T>& ToList() const { return *m_Target; }

    std::string ToJson() const { return Kestrin::Core::JsonUtil::ToJson(Shape{*m_Target}); }

    static std::optional<SerializationList> FromJson(std::string_view json) {
        if (json.empty()) return std::nullopt;
        auto shape = Kestrin::Core::JsonUtil::Parse(json).get<Shape>();
        return SerializationList(std::make_shared<std::vector<T>>(std::move(shape.target)));
    }

private:
    struct Shape {
        std::vector<T> target;

        static void JsonFields(auto& self, auto field) { field("target", self.target); }
    };

    explicit SerializationList(std::shared_ptr<std::vector<T>> target) : m_Target(std::move(target)) {}

    std::shared_ptr<std::vector<T>> m_Target;
};

}  // namespace lantern

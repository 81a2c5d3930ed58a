#pragma once

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

// Include this from source files only: it is heavy. A record's own header needs nothing from it.
namespace lantern {

// A record lists its members once, in the order they are written:
//
//     static void JsonFields(auto& self, auto field) {
//         field("name", self.name);
//         field("count", self.count);
//     }
//
// A member that is missing or null keeps its default when read; an empty std::optional is written as null. A number
// that its member cannot hold makes the read fail.
template <class T>
concept JsonRecord = requires(T& record) {
    T::JsonFields(record, [](const char*, auto&) {});
};

namespace Kestrin::Core {

// Records to JSON text and back. `fileName` only labels the log line or the error.
class JsonUtil {
public:
    // Throws std::runtime_error when the record cannot be written.
    template <class T>
    static std::string ToJson(const T& obj, bool prettyPrint = false, std::string_view fileName = {},
                              bool isforceFormatNone = false) {
        if constexpr (requires { obj.operator->(); } || std::is_pointer_v<T>) {
            return obj ? ToJson(*obj, prettyPrint, fileName, isforceFormatNone) : NothingToWrite();
        } else {
            try {
                return nlohmann::ordered_json(obj).dump(prettyPrint && !isforceFormatNone ? 2 : -1);
            } catch (const std::exception& failure) {
                ThrowWriteFailure(fileName, failure);
            }
        }
    }

    // Nothing, and a log line, for empty or unreadable text.
    template <class T>
    static std::optional<T> FromJson(std::string_view json, std::string_view fileName = {}) {
        if (json.empty()) {
            ReportNothingToRead();
            return std::nullopt;
        }
        try {
            return Parse(json).get<std::optional<T>>();
        } catch (const std::exception& failure) {
            ReportReadFailure(fileName, failure);
            return std::nullopt;
        }
    }

    // For text from outside: it also throws for nesting so deep that a copy would overflow the stack.
    static nlohmann::ordered_json Parse(std::string_view json);
    // Null, and no log line, where that throws.
    static nlohmann::ordered_json TryParse(std::string_view json);

private:
    static std::string NothingToWrite();
    [[noreturn]] static void ThrowWriteFailure(std::string_view fileName, const std::exception& failure);
    static void ReportNothingToRead();
    static void ReportReadFailure(std::string_view fileName, const std::exception& failure);
};

}  // namespace Kestrin::Core
}  // namespace lantern

namespace lantern::json_fields {

template <class T>
inline constexpr bool kIsList = false;
template <class T>
inline constexpr bool kIsList<std::vector<T>> = !std::is_same_v<T, bool>;

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

// A number that the member can hold. The library's own conversion would wrap a whole number that is too large, and
// makes one of a fraction that is out of range undefined.
template <class T>
T NumberOf(const auto& document) {
    if (!document.is_number()) return document.template get<T>();  // throws the library's type error
    const auto refuse = [] { throw std::out_of_range("a number is out of range for its member"); };
    if constexpr (std::is_floating_point_v<T>) {
        const double value = document.template get<double>();
        if (std::fabs(value) > std::numeric_limits<T>::max()) refuse();
        return static_cast<T>(value);
    } else if (document.is_number_float()) {
        // What a fraction loses stays within the member's range.
        const double value = document.template get<double>();
        const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
        if (!(value > (std::is_signed_v<T> ? -limit - 1 : -1.0) && value < limit)) refuse();
        return static_cast<T>(value);
    } else if (document.is_number_unsigned()) {
        const auto value = document.template get<std::uint64_t>();
        if (!std::in_range<T>(value)) refuse();
        return static_cast<T>(value);
    } else {
        const auto value = document.template get<std::int64_t>();
        if (!std::in_range<T>(value)) refuse();
        return static_cast<T>(value);
    }
}

// Reads a member of a record, its numbers checked also inside lists and optionals.
template <class T>
void Read(const auto& document, T& member) {
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        member = NumberOf<T>(document);
    } else if constexpr (kIsOptional<T>) {
        if (document.is_null()) {
            member.reset();
        } else {
            Read(document, member.emplace());
        }
    } else if constexpr (kIsList<T>) {
        if (!document.is_array()) member = document.template get<T>();  // throws the library's type error
        member.clear();
        for (const auto& element : document) Read(element, member.emplace_back());
    } else {
        document.get_to(member);
    }
}

}  // namespace lantern::json_fields

namespace nlohmann {

template <class T>
struct adl_serializer<std::optional<T>> {
    static void to_json(auto& document, const std::optional<T>& value) {
        if (value) document = *value;
    }
    static void from_json(const auto& document, std::optional<T>& value) {
        if (!document.is_null()) value = document.template get<T>();
    }
};

template <lantern::JsonRecord T>
struct adl_serializer<T, void> {
    static void to_json(auto& document, const T& record) {
        document = document.object();
        T::JsonFields(record, [&](const char* name, const auto& member) { document[name] = member; });
    }
    static void from_json(const auto& document, T& record) {
        if (!document.is_object()) throw std::invalid_argument("a record must be a JSON object");
        T::JsonFields(record, [&](const char* name, auto& member) {
            const auto found = document.find(name);
            if (found != document.end() && !found->is_null()) lantern::json_fields::Read(*found, member);
        });
    }
};

}  // namespace nlohmann

/*
 * Builds run-time descriptions of C++ classes, through which templates set fields and messages
 * call methods by name. DescribeType hands a Schema to the class's Describe; each Field asks
 * FieldTraits for the member's type and stores a closure that reads a value into it, and each
 * Method stores a closure that makes the call. The closures take the object as void*, which has to
 * be the address of exactly the class described. Base classes are joined in with a function that
 * converts that address.
 */
#pragma once

#include <array>
#include <cstdlib>
#include <optional>
#include <type_traits>

#include "engine/base/enum_names.h"
#include "engine/scene/field_value.h"
#include "engine/scene/node.h"
#include "engine/scene/type_info.h"

namespace lantern {

// Declared ahead because FieldTraits needs it for records, while it reaches FieldTraits itself
// through Field. A record must therefore not contain its own type, not even in a list or behind a
// shared_ptr, or describing it would never end.
template <class T>
TypeInfo DescribeType();

// How a C++ type appears in a template: Type() describes it and Read() sets it. The general case covers numbers,
// strings, vectors, colours, enumerations, events, and records, which are structs with a Describe of their own.
template <class T>
struct FieldTraits {
    static FieldType Type() {
        using enum FieldType::Kind;
        // The order matters: bool is an integral type too, and an enumeration with names must be
        // caught before the branch that describes the others as plain integers.
        if constexpr (std::is_same_v<T, bool>)
            return {Bool};
        else if constexpr (NamedEnum<T>) {
            const auto names = EnumNames(T{});
            return {.kind = Enum, .members = std::vector<std::string>(names.begin(), names.end())};
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return {Int};
        else if constexpr (std::is_floating_point_v<T>)
            return {Float};
        else if constexpr (std::is_same_v<T, std::string>)
            return {String};
        else if constexpr (std::is_same_v<T, Vec2>)
            return {Vector2};
        else if constexpr (std::is_same_v<T, Vec3>)
            return {Vector3};
        else if constexpr (std::is_same_v<T, lantern::Color>)
            return {Color};
        else if constexpr (std::is_same_v<T, Event>)
            return {Calls};
        else
            return {.kind = Record, .record = std::make_shared<TypeInfo>(DescribeType<T>())};
    }

    // Here `type` has to be what Type() returned, as a record is set through the TypeInfo held in
    // it; the other kinds ignore it.
    static void Read(const FieldValue& value, const FieldType& type, T& out) {
        if constexpr (std::is_same_v<T, bool>)
            out = value.AsBool();
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            out = static_cast<T>(value.AsInt());
        else if constexpr (std::is_floating_point_v<T>)
            out = value.AsFloat();
        else if constexpr (std::is_same_v<T, std::string>)
            out = value.AsString();
        else if constexpr (std::is_same_v<T, Vec2>)
            out = value.AsVec2();
        else if constexpr (std::is_same_v<T, Vec3>)
            out = value.AsVec3();
        else if constexpr (std::is_same_v<T, Color>)
            out = value.AsColor();
        else if constexpr (std::is_same_v<T, Event>)
            out = value.AsCalls();
        else
            type.record->SetFields(&out, value);
    }
};

template <class T>
struct FieldTraits<Ref<T>> {
    static FieldType Type() {
        if constexpr (std::is_same_v<T, Node>)
            return {FieldType::Kind::Object};
        else
            return {.kind = FieldType::Kind::Object, .component = typeid(T)};
    }

    // The template refers to a component by its object, so this takes the first T on that node, or
    // null if there is none. The node must already have its components when this runs.
    static void Read(const FieldValue& value, const FieldType&, Ref<T>& out) {
        Node* node = value.AsNode();
        if constexpr (std::is_same_v<T, Node>)
            out = node;
        else
            out = node ? node->GetComponent<T>() : nullptr;
    }
};

// An asset, by name.
template <class T>
struct FieldTraits<std::shared_ptr<const T>> {
    static FieldType Type() { return {.kind = FieldType::Kind::Asset, .asset = T::kKind}; }

    static void Read(const FieldValue& value, const FieldType&, std::shared_ptr<const T>& out) {
        // The cast is unchecked and relies on the kind passed to AsAsset belonging to T. Prefetch
        // is called just for asset classes that define it.
        out = std::static_pointer_cast<const T>(value.AsAsset(T::kKind));
        if constexpr (requires { T::Prefetch(out); }) T::Prefetch(out);
    }
};

// A record that is made only if the template sets it, and that others may share.
template <class T>
struct FieldTraits<std::shared_ptr<T>> : FieldTraits<T> {
    // The const in the pointer's type decides: shared_ptr<const T> is an asset, shared_ptr<T> a
    // record. Each read makes a new T, so fields the template leaves out keep the defaults of T
    // and no two reads share one.
    static void Read(const FieldValue& value, const FieldType& type, std::shared_ptr<T>& out) {
        out = std::make_shared<T>();
        FieldTraits<T>::Read(value, type, *out);
    }
};

template <class T>
struct FieldTraits<std::optional<T>> : FieldTraits<T> {
    static void Read(const FieldValue& value, const FieldType& type, std::optional<T>& out) {
        // Reading fills a fresh T in place; until a template sets the field, the optional stays as
        // the class left it.
        FieldTraits<T>::Read(value, type, out.emplace());
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static FieldType Type() {
        return {.kind = FieldType::Kind::List, .element = std::make_shared<FieldType>(FieldTraits<T>::Type())};
    }

    static void Read(const FieldValue& value, const FieldType& type, std::vector<T>& out) {
        // The template's list replaces whatever the constructor put there, rather than adding to
        // it.
        out.clear();
        for (std::size_t index = 0; index < value.Length(); ++index) {
            T element{};
            FieldTraits<T>::Read(value[index], *type.element, element);
            out.push_back(std::move(element));
        }
    }
};

template <class T, std::size_t N>
struct FieldTraits<std::array<T, N>> {
    static FieldType Type() {
        // Described as a list with a fixed length. Read asks for exactly N elements and writes
        // them over the existing ones, so an array of records keeps the defaults of fields that
        // are not set.
        FieldType type = FieldTraits<std::vector<T>>::Type();
        type.length = N;
        return type;
    }

    static void Read(const FieldValue& value, const FieldType& type, std::array<T, N>& out) {
        for (std::size_t index = 0; index < N; ++index) FieldTraits<T>::Read(value[index], *type.element, out[index]);
    }
};

// Where a class says, once, what a template may set and call:
//
//     void Dial::Describe(Schema<Dial>& schema) {
//         schema.Extends<LockBase>().Field("m_Key", &Dial::m_Key).Method("Turn", &Dial::Turn);
//     }
//
// A class that adds nothing needs no Describe of its own, and every component extends Component without saying so.
template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& info) : m_Info(info) {}

    template <class Base>
    Schema& Extends() {
        // A base may lie at another address than the whole object, so the void* must become a T*
        // before it becomes a Base*. If Base starts 16 bytes into T, an object at 0x1000 is passed
        // on as 0x1010.
        m_Info.Inherit(DescribeType<Base>(),
                       [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); });
        return *this;
    }

    // `names` says what the field's strings are the names of, so that pack can check them: "item", "text", "paragraph".
    template <class Value, class Owner>
    Schema& Field(const char* name, Value Owner::*member, const char* names = "") {
        // Worked out once and copied into the closure, which thus outlives this Schema. Owner is
        // deduced apart from T because a pointer to an inherited member has the base's type.
        const FieldType type = FieldTraits<Value>::Type();
        m_Info.fields.push_back({name, type, names, [member, type](void* object, const FieldValue& value) {
                                     FieldTraits<Value>::Read(value, type, static_cast<T*>(object)->*member);
                                 }});
        return *this;
    }

    template <class Result, class Owner>
    Schema& Method(const char* name, Result (Owner::*method)()) {
        // The nullopt marks a method without a parameter; the text passed to it is ignored, and
        // any result is dropped.
        m_Info.methods.push_back(
            {name, std::nullopt, [method](void* object, const std::string&) { (static_cast<T*>(object)->*method)(); }});
        return *this;
    }

    // The one parameter is a bool, a number or a string.
    template <class Result, class Owner, class Parameter>
    Schema& Method(const char* name, Result (Owner::*method)(Parameter)) {
        using Value = std::remove_cvref_t<Parameter>;
        // Value is the parameter without reference and const, so a method taking const
        // std::string& is described as String and gets a parsed std::string.
        m_Info.methods.push_back(
            {name, FieldTraits<Value>::Type().kind, [method](void* object, const std::string& text) {
                 (static_cast<T*>(object)->*method)(ParseArgument<Value>(text));
             }});
        return *this;
    }

private:
    template <class Value>
    static Value ParseArgument(const std::string& text) {
        // Only the exact text "true" gives true; "True" and "1" give false. Numbers are read as
        // far as they go: for an integer, "12px" gives 12 and an empty text gives 0.
        if constexpr (std::is_same_v<Value, bool>)
            return text == "true";
        else if constexpr (std::is_integral_v<Value>)
            return static_cast<Value>(std::strtoll(text.c_str(), nullptr, 10));
        else if constexpr (std::is_floating_point_v<Value>)
            return std::strtof(text.c_str(), nullptr);
        else
            return text;
    }

    TypeInfo& m_Info;
};

// The class whose Describe a name stands for, which may be a base of the one asked.
template <class Describer>
Describer DescriberOf(void (*)(Schema<Describer>&));

// If T has no Describe of its own, &T::Describe names the inherited one, and its parameter type
// tells whose it is. For a class derived from Dial that adds nothing, Describer is Dial, so the
// class simply extends Dial.
template <class T>
TypeInfo DescribeType() {
    using Describer = decltype(DescriberOf(&T::Describe));
    TypeInfo info{.lineage = {typeid(T)}};
    Schema<T> schema(info);
    if constexpr (std::is_same_v<Describer, T>)
        T::Describe(schema);
    else
        schema.template Extends<Describer>();
    if constexpr (std::is_base_of_v<Component, T>) {
        // Skipped when an Extends has already brought Component in, so that its members are not
        // inherited twice. It also stops Component, whose lineage begins with itself, from
        // extending itself.
        if (!info.IsA(typeid(Component))) schema.template Extends<Component>();
    }
    return info;
}

}  // namespace lantern

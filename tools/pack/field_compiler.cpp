/*
 * Compiles written YAML fields into JSON, guided by the type each field is declared with. Fields
 * looks up every member and Value picks the conversion by kind; records and lists lead back into
 * the same two methods. Objects are written as indices into m_Objects, and calls are checked
 * against the methods of the components they reach. Errors are thrown where they are found and
 * caught per member or list item, so the rest still compiles.
 */
#include "pack/field_compiler.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "pack/shorthands.h"

namespace lantern::Packing {
namespace {

using nlohmann::json;
using Kind = FieldType::Kind;

// "Object.Method", "Object.Method(argument)" or "Object:Component.Method", taken apart.
struct Call {
    explicit Call(const YamlValue& written) {
        const std::string& text = written.Text();
        const auto opening = text.find('(');
        // Searches back from the bracket, so a dot in the argument does not count.
        // `Lamp:Image.SetAlpha(0.5)` has its dot at 10 and its bracket at 19, which gives the
        // object Lamp, the component Image, the method SetAlpha and the argument 0.5.
        const auto dot = text.rfind('.', opening);
        if (dot == text.npos || (opening != text.npos && !text.ends_with(')'))) {
            throw ContentError(written.Where(), "a call is Object.Method or Object.Method(argument), not '{}'", text);
        }
        // A colon after the dot belongs to the argument; without a colon the object ends at the
        // dot. An object left out, as in `.Hide`, becomes `.`.
        const auto colon = std::min(text.find(':'), dot);
        object = colon == 0 ? "." : text.substr(0, colon);
        if (colon < dot) component = text.substr(colon + 1, dot - colon - 1);
        // Without a bracket the length comes out huge, and substr stops at the end of the text.
        method = text.substr(dot + 1, opening - dot - 1);
        if (opening != text.npos) argument = text.substr(opening + 1, text.size() - opening - 2);
    }

    std::string object;
    std::string component;
    std::string method;
    std::string argument;
};

void CheckArgument(const Call& call, std::optional<Kind> parameter, const YamlValue& written) {
    // A string parameter is exempt because an empty string is a proper argument. For the rest, a
    // parameter without an argument is an error, and so is an argument without a parameter.
    if (parameter != Kind::String && parameter.has_value() == call.argument.empty()) {
        throw ContentError(written.Where(), "{} takes {} argument", call.method, parameter ? "one" : "no");
    }
    YamlValue argument = written.WithText(call.argument);
    argument.key = call.method + "(...)";
    // Called for the errors they throw; the values are dropped, and the argument is compiled as
    // text.
    if (parameter == Kind::Bool) argument.Flag();
    if (parameter == Kind::Int) argument.Integer();
    if (parameter == Kind::Float) argument.Number();
}

// The index of the first component that has the method; none for SetActive, which the object itself has.
std::optional<std::size_t> FindReceiver(const Call& call, const ObjectSource& object, const YamlValue& written) {
    if (call.method == "SetActive" && call.component.empty()) {
        CheckArgument(call, Kind::Bool, written);
        return std::nullopt;
    }
    // Where the call names no component, the first one with the method wins, and the argument is
    // checked against that one.
    for (std::size_t index = 0; index < object.components.size(); ++index) {
        const ComponentType& type = *object.components[index].type;
        const MethodInfo* method = type.FindMethod(call.method);
        if (!method || (!call.component.empty() && call.component != type.name)) continue;
        CheckArgument(call, method->parameter, written);
        return index;
    }
    // An unknown component might have the method, so the call passes unchecked and without an
    // index.
    if (object.hasUnknownComponent) return std::nullopt;
    throw ContentError(written.Where(), "unknown method '{}': no {} of '{}' has it", call.method,
                       call.component.empty() ? "component" : call.component, object.name);
}

json Enumerator(const YamlValue& written, const std::vector<std::string>& members) {
    const auto member = std::ranges::find(members, written.Text());
    // The position counts from zero, so reordering the members changes what is compiled: of Left,
    // Centre and Right, Right is 2.
    if (member != members.end()) return member - members.begin();
    throw ContentError(written.Where(), "unknown member '{}'; expected {}", written.text, fmt::join(members, ", "));
}

std::string_view NounFor(EntryKind kind) {
    return kind == EntryKind::Sound ? "sound" : kind == EntryKind::Template ? "template" : "resource";
}

}  // namespace

json FieldCompiler::Fields(const YamlValue& written, const TypeInfo& type, std::string_view owner) {
    json fields = json::object();
    for (const YamlValue& member : written.Members()) {
        // A member that fails is missing from the result, and the ones after it are still tried.
        m_Diagnostics.Attempt([&] {
            const FieldInfo* field = type.FindField(member.key);
            if (!field) {
                std::vector<std::string_view> known;
                for (const FieldInfo& other : type.fields) known.push_back(other.name);
                throw ContentError(member.Where(), "unknown field '{}' of {}, which has {}", member.key, owner,
                                   fmt::join(known, ", "));
            }
            fields[member.key] = Value(member, field->type, *field);
        });
    }
    return fields;
}

json FieldCompiler::Value(const YamlValue& written, const FieldType& type, const FieldInfo& field) {
    switch (type.kind) {
        case Kind::Bool: return written.Flag();
        case Kind::Float: return written.Number();
        case Kind::Int:
            // Zero and negative numbers are not looked up as names.
            if (written.Integer() > 0) CheckName(written, field.names);
            return written.Integer();
        case Kind::String:
            if (written.IsNull() || written.Text().empty()) return "";
            CheckName(written, field.names);
            m_Catalogue.fonts.Use(written.text, "", written.Where());
            return written.text;
        case Kind::Vector2: return Vector(written, 2);
        case Kind::Vector3: return Vector(written, 3);
        case Kind::Color: return ReadColor(written);
        case Kind::Enum: return Enumerator(written, type.members);
        case Kind::Asset: return written.IsNull() ? json() : Asset(written, type.asset);
        case Kind::List: return List(written, type, field);
        case Kind::Record: return Fields(written, *type.record, field.name);
        case Kind::Object: {
            if (written.IsNull()) return nullptr;
            const auto objects = Objects(written, type);
            if (objects.size() > 1) throw ContentError(written.Where(), "'{}' holds only one object", field.name);
            return objects.front();
        }
        case Kind::Calls: {
            json calls = json::array();
            AddCalls(written, calls);
            return calls;
        }
    }
    return nullptr;
}

json FieldCompiler::List(const YamlValue& written, const FieldType& type, const FieldInfo& field) {
    json list = json::array();
    bool whole = true;
    const auto add = [&](const YamlValue& item) {
        // A null item goes through Value and becomes a null entry, which keeps its place. Another
        // object item may stand for several objects and adds an index for each.
        if (type.element->kind != Kind::Object || item.IsNull())
            return list.push_back(Value(item, *type.element, field));
        for (const std::size_t object : Objects(item, *type.element)) list.push_back(object);
    };
    if (written.IsScalar()) {
        add(written);
    } else {
        for (const YamlValue& item : written.Items()) whole &= m_Diagnostics.Attempt([&] { add(item); });
    }
    // Counts entries, not written items. The check is skipped once an item has failed, as the
    // count would then be off for a reason already reported: with a length of 3, one bad item of
    // three gives one error, not two.
    if (whole && type.length && list.size() != *type.length) {
        throw ContentError(written.Where(), "'{}' must have {} entries, not {}", field.name, *type.length, list.size());
    }
    return list;
}

json FieldCompiler::Vector(const YamlValue& written, std::size_t size) const {
    std::vector<double> numbers;
    // A word instead of a number names a layer, whose centre is used.
    if (written.IsScalar() && !written.AsNumber()) {
        const Vec2 centre = m_Catalogue.gallery.FindLayer(written).Centre();
        numbers = {centre.x, centre.y};
    } else {
        // Two numbers will do for a Vector3 as well; resize adds a zero, so [1, 2] becomes [1, 2,
        // 0].
        numbers = written.Numbers(written.children.size() == 2 ? 2 : size);
    }
    numbers.resize(size);
    return numbers;
}

json FieldCompiler::Asset(const YamlValue& written, EntryKind kind) {
    if (kind == EntryKind::Sprite) return m_Sprites.emplace_back(&m_Catalogue.gallery.FindSprite(written))->name;
    // Kind and name form the key together, so a sound's name is not accepted for a template.
    if (m_Catalogue.assets.contains({kind, written.Text()})) return written.text;
    throw ContentError(written.Where(), "unknown {} '{}'", NounFor(kind), written.text);
}

std::vector<std::size_t> FieldCompiler::Objects(const YamlValue& written, const FieldType& type) const {
    auto found = m_Objects.Find(written.Text(), m_Self, written.Where());
    if (!type.component) return found;
    const auto fits = [&](const ComponentSource& component) { return component.type->IsA(*type.component); };
    for (const std::size_t index : found) {
        const ObjectSource& object = m_Objects[index];
        // An object with an unknown component passes, because that component might be the one
        // needed. Otherwise a single fitting component is enough.
        if (object.hasUnknownComponent || std::ranges::any_of(object.components, fits)) continue;
        const ComponentType* needed = m_Catalogue.registry.Find(*type.component);
        throw ContentError(written.Where(), "the object '{}' has no {}", object.name,
                           needed ? needed->name : "component of the kind this field needs");
    }
    return found;
}

void FieldCompiler::AddCalls(const YamlValue& written, json& calls) const {
    if (!written.IsScalar()) {
        // Nested lists end up flat in the same `calls`.
        for (const YamlValue& item : written.Items()) m_Diagnostics.Attempt([&] { AddCalls(item, calls); });
        return;
    }
    const Call call(written);
    // One written call becomes an entry for each object found. The `component` entry is absent
    // when FindReceiver gives none, as for SetActive on the object itself.
    for (const std::size_t object : m_Objects.Find(call.object, m_Self, written.Where())) {
        json compiled{{"object", object}, {"method", call.method}, {"argument", call.argument}};
        if (const auto component = FindReceiver(call, m_Objects[object], written)) compiled["component"] = *component;
        calls.push_back(std::move(compiled));
    }
}

void FieldCompiler::CheckName(const YamlValue& written, std::string_view names) const {
    const std::string& name = written.text;
    const Tables& tables = m_Catalogue.tables;
    // Any other value of `names` asks for no check.
    if ((names == "item" && !tables.HasItem(name)) || (names == "text" && !tables.HasText(name)) ||
        (names == "paragraph" && !tables.HasParagraph(name))) {
        throw ContentError(written.Where(), "unknown {} '{}'", names, name);
    }
}

}  // namespace lantern::Packing

/*
 * Turns one template into CBOR bytes and a list of the sprites it names. The source gets a root
 * name, is expanded with the pieces, and becomes an object tree, for which a layout is computed.
 * Then the objects are written in the tree's order, each with its keys, placement and compiled
 * components. Errors inside one object are reported and the loop goes on, so that a single run can
 * show many of them.
 */
#include "pack/template_compiler.h"

#include <nlohmann/json.hpp>

#include "pack/expander.h"
#include "pack/field_compiler.h"
#include "pack/layout.h"

namespace lantern::Packing {
namespace {

using nlohmann::json;

// The root is named after the template, unless it says otherwise.
void NameRoot(YamlValue& root) {
    // The source must have a "template" key, or value() throws. Extract also removes it, as it is
    // not among the keys that AddKeys allows.
    const YamlValue title = root.Extract("template").value();
    if (root.Find("name")) return;
    // A title of "missions/road/Door" gives the name "Door". WithText copies the old key along
    // with the line, so the key has to be changed afterwards.
    root.children.push_back(title.WithText(std::filesystem::path(title.Text()).filename()));
    root.children.back().key = "name";
}

void AddKeys(const YamlValue& keys, json& object) {
    // The list also holds keys that are not written here, because an unknown key throws; of these,
    // AddKeys itself writes "tag" and "active".
    keys.AllowOnly({"name", "tag", "active", "children", "sprite", "area", "place", "color", "alpha", "tap", "at",
                    "size", "pivot", "scale", "rotation", "anchor", "onClick"});
    if (const YamlValue* tag = keys.Find("tag")) object["tag"] = tag->Text();
    if (const YamlValue* active = keys.Find("active")) object["active"] = active->Flag();
}

void AddPlacement(const Placement& placement, json& object) {
    const auto add = [&](const char* key, Vec2 Placement::*member) {
        const Vec2 value = placement.*member;
        // A value equal to that of a default Placement is left out, so a reader of the bytes must
        // assume the same defaults.
        if (value != Placement().*member) object[key] = {value.x, value.y};
    };
    add("anchorMin", &Placement::anchorMin);
    add("anchorMax", &Placement::anchorMax);
    add("pivot", &Placement::pivot);
    add("at", &Placement::at);
    add("size", &Placement::size);
    add("scale", &Placement::scale);
    if (placement.rotation != 0) object["rotation"] = placement.rotation;
}

}  // namespace

CompiledTemplate CompileTemplate(YamlValue source, const YamlFiles& pieces, const Catalogue& catalogue,
                                 Diagnostics& diagnostics) {
    // Taken now, because source is moved into the expander before the check on the number of
    // roots.
    const Location where = source.Where();
    NameRoot(source);
    Expander expander(pieces, diagnostics);
    std::vector<YamlValue> roots = expander.Expand(std::move(source), {});
    // With objects left out, every reference to one of them would be reported as well.
    if (!expander.IsComplete()) return {};
    if (roots.size() != 1) throw ContentError(where, "a template has exactly one root");

    const ObjectTree tree(std::move(roots.front()), catalogue.registry, diagnostics);
    const Layout layout(tree, catalogue.gallery, diagnostics);
    CompiledTemplate compiled;
    json objects = json::array();
    for (std::size_t index = 0; index < tree.Size(); ++index) {
        json object{{"name", tree[index].name}};
        if (tree[index].parent) object["parent"] = *tree[index].parent;
        diagnostics.Attempt([&] { AddKeys(tree[index].keys, object); });
        AddPlacement(layout[index], object);

        // One compiler serves all components of the object, and its sprites are collected once
        // they are done.
        FieldCompiler compiler(catalogue, tree, index, diagnostics);
        for (const ComponentSource& component : tree[index].components) {
            diagnostics.Attempt([&] {
                // The fields are complete before anything is added, so a component that fails
                // leaves no partial entry. An object without components has no "components" key at
                // all.
                json fields = compiler.Fields(component.fields, *component.type, component.type->name);
                object["components"].push_back({{"type", component.type->name}, {"fields", std::move(fields)}});
            });
        }
        compiled.sprites.insert(compiled.sprites.end(), compiler.Sprites().begin(), compiler.Sprites().end());
        objects.push_back(std::move(object));
    }
    json::to_cbor({{"objects", std::move(objects)}}, compiled.bytes);
    return compiled;
}

}  // namespace lantern::Packing

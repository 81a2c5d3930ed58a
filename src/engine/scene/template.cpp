/*
 * Turns CBOR bytes into a JSON tree and makes live nodes from it. Parse checks the nesting,
 * decodes the bytes and keeps the tree in a Template; Instantiate then builds from that tree as
 * often as asked. Build works in two passes, first all nodes and components, then the fields,
 * under a root that is inactive until the end. Errors in the tree's content surface as exceptions,
 * which Instantiate turns into a log line and a null result after destroying the partial copy.
 */
#include "engine/scene/template.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/platform_log.h"
#include "engine/scene/component_registry.h"

namespace lantern {
namespace {

using nlohmann::json;

// A missing key gives the fallback, for which Shape passes the node's current value: without
// "pivot" a new node stays at 0.5, 0.5. An array that is too short or holds no numbers throws.
Vec2 VectorOr(const json& object, const char* key, Vec2 fallback) {
    const auto found = object.find(key);
    return found == object.end() ? fallback : Vec2(found->at(0).get<float>(), found->at(1).get<float>());
}

void Shape(Node& node, const json& object) {
    node.SetTag(object.value("tag", ""));
    node.SetAnchors(VectorOr(object, "anchorMin", node.AnchorMin()), VectorOr(object, "anchorMax", node.AnchorMax()));
    node.SetPivot(VectorOr(object, "pivot", node.Pivot()));
    node.SetAnchoredPosition(VectorOr(object, "at", node.AnchoredPosition()));
    node.SetSizeDelta(VectorOr(object, "size", node.SizeDelta()));
    node.SetScale(VectorOr(object, "scale", node.Scale()));
    node.SetRotation(object.value("rotation", 0.0f));
}

// Builds the objects below a root that stays inactive, so that nothing wakes half-made.
void Build(const json& objects, Node* parent, std::vector<Node*>& copy) {
    struct Unset {
        Component& component;
        const ComponentType& type;
        const json& fields;
    };
    // Fields wait until every object exists, because a reference may point forward: a field of
    // object 1 may name object 5, and a component there.
    std::vector<Unset> unset;
    const ComponentRegistry& registry = ComponentRegistry::Instance();

    for (const json& object : objects) {
        // Only the first object hangs from the parent passed in. The others look theirs up among
        // the nodes made so far, so object 3 may have parent 0, 1 or 2, and a higher index throws.
        const bool isRoot = copy.empty();
        Node& node = Node::Create(object.at("name").get<std::string>(),
                                  isRoot ? parent : copy.at(object.at("parent").get<std::size_t>()));
        // Recorded before the steps below that can throw, so that Instantiate can find the root
        // and destroy what was built.
        copy.push_back(&node);
        // The root's own "active" is disregarded here; Instantiate applies it at the end. The node
        // has no components yet, so its brief active state wakes nothing.
        node.SetActive(!isRoot && object.value("active", true));
        Shape(node, object);
        if (!object.contains("components")) continue;
        for (const json& entry : object.at("components")) {
            const auto name = entry.at("type").get<std::string>();
            const ComponentType* type = registry.Find(name);
            if (!type) throw std::runtime_error("unknown component " + name);
            Component& component = node.AddComponent(type->create());
            if (entry.contains("fields")) unset.push_back({component, *type, entry.at("fields")});
        }
    }
    // The dynamic_cast to void* yields the address of the complete object, which the stored
    // setters expect; the address of its Component part may differ.
    for (const auto& [component, type, fields] : unset) type.SetFields(dynamic_cast<void*>(&component), {fields, copy});
}

// Walks a document without building it, as far as it is nested no deeper than a template ever is. The reader
// recurses for each level, so a deeper one, which only a damaged bundle holds, would overflow the stack.
class DepthCheck final : public nlohmann::json_sax<json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    // Malformed bytes end the walk with tooDeep still false, which leaves it to from_cbor to
    // reject them.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    bool tooDeep = false;

private:
    static constexpr int kMostDepth = 100;

    bool Enter() {
        // Level 100 is accepted. Level 101 sets the flag and returns false, which stops the
        // parser, so no later call can reset it.
        tooDeep = ++m_Depth > kMostDepth;
        return !tooDeep;
    }
    bool Leave() {
        --m_Depth;
        return true;
    }

    int m_Depth = 0;
};

bool IsTooDeep(std::string_view bytes) {
    DepthCheck check;
    // The result is ignored because it is false for malformed bytes as well; only the flag tells
    // the two apart.
    json::sax_parse(bytes, &check, nlohmann::json::input_format_t::cbor, /*strict=*/true);
    return check.tooDeep;
}

// A discarded value for bytes that hold no template.
json ReadTree(std::string_view bytes) {
    if (IsTooDeep(bytes)) return json::value_t::discarded;
    try {
        return json::from_cbor(bytes, /*strict=*/true, /*allow_exceptions=*/false);
    } catch (const json::exception&) {
        // Even so it throws for an array or an object said to be larger than any could be.
        return json::value_t::discarded;
    }
}

}  // namespace

std::shared_ptr<const Template> Template::Parse(std::string name, std::string_view bytes) {
    json tree = ReadTree(bytes);
    // This establishes only that the bytes are CBOR; a tree of the wrong shape is found out in
    // Instantiate. The name is moved from on this path alone, so the error line below can still
    // use it.
    if (!tree.is_discarded()) return std::make_shared<Template>(std::move(name), std::move(tree));
    PlatformLog::Error(fmt::format("The template {} is corrupt", name));
    return nullptr;
}

Template::Template(std::string name, json tree)
    : Asset(std::move(name)), m_Tree(std::make_shared<json>(std::move(tree))) {}

Node* Template::Instantiate(Node* parent) const {
    std::vector<Node*> copy;
    try {
        const json& objects = m_Tree->at("objects");
        // Read before anything is built: a missing or empty "objects" throws here, and past this
        // point Build has at least one object to make the root from.
        const bool active = objects.at(0).value("active", true);
        Build(objects, parent, copy);
        copy.front()->SetActive(active);
        return copy.front();
    } catch (const std::exception& error) {
        PlatformLog::Error(fmt::format("The template {} cannot be copied: {}", Name(), error.what()));
        // Destroying the root takes its children along. The copy is empty if the failure came
        // before the first node was made.
        if (!copy.empty()) copy.front()->DestroyNow();
        return nullptr;
    }
}

}  // namespace lantern

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/io/asset.h"

namespace lantern {

class Node;

// A tree of objects to make copies of. Compiled, it is CBOR of this shape, where only "name" and "type" are required:
//
//     {"objects": [{"name", "tag", "active", "parent", "anchorMin", "anchorMax", "pivot", "at", "size", "scale",
//                   "rotation", "components": [{"type", "fields": {NAME: VALUE}}]}]}
//
// Objects are in tree order with the root first, and are referred to by their index. "at" is the anchored position and
// "size" the size delta. A VALUE is, by its kind: a bool, number or string; an array of 2, 3 or 4 numbers for a vector
// or a colour; an enumerator's number; an object's index or null; an asset's name or null; an array; a map for a
// record; or calls, [{"object", "component", "method", "argument"}], where "component" is an index into the object's
// components, left out for SetActive on the object itself, and "argument" is text.
class Template final : public Asset {
public:
    static constexpr EntryKind kKind = EntryKind::Template;

    // Null, with an error line, when the bytes are not CBOR.
    static std::shared_ptr<const Template> Parse(std::string name, std::string_view bytes);

    Template(std::string name, nlohmann::json tree);

    // A copy whose inner references point into the copy. It wakes only once every field is set. Null, with an error
    // line, when the template does not fit the program's components.
    Node* Instantiate(Node* parent = nullptr) const;

private:
    std::shared_ptr<const nlohmann::json> m_Tree;
};

using TemplatePtr = std::shared_ptr<const Template>;

}  // namespace lantern

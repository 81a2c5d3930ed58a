#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pack/source_tree.h"

namespace lantern::Packing {

// A node of a YAML file as a plain value that remembers where it was written. Each accessor throws a ContentError
// when the value is not of the shape it asks for.
struct YamlValue {
    enum class Shape { Null, Scalar, List, Map };

    static YamlValue Parse(const SourceFile& source);

    bool IsNull() const { return shape == Shape::Null; }
    bool IsScalar() const { return shape == Shape::Scalar; }
    bool IsList() const { return shape == Shape::List; }
    bool IsMap() const { return shape == Shape::Map; }
    Location Where() const { return file->Line(line); }

    const std::string& Text() const;
    double Number() const;
    int Integer() const;
    bool Flag() const;
    std::vector<double> Numbers(std::size_t count) const;
    std::optional<double> AsNumber() const;

    // Null counts as an empty list, and as an empty map.
    const std::vector<YamlValue>& Items() const;
    const std::vector<YamlValue>& Members() const;

    const YamlValue* Find(std::string_view name) const;
    const YamlValue& Get(std::string_view name) const;
    void AllowOnly(const std::vector<std::string_view>& names) const;

    // Takes a member out of a map.
    std::optional<YamlValue> Extract(std::string_view name);

    // A scalar that counts as written where this value was.
    YamlValue WithText(std::string replacement) const;

    Shape shape = Shape::Null;
    std::string key;  // of a member of a map
    std::string text;
    std::string tag;  // "!gather"; empty for an ordinary value
    std::vector<YamlValue> children;
    const SourceFile* file = nullptr;
    int line = 1;

    // The file from whose folder a name in the text is found: `file`, unless the name was handed in from another.
    const SourceFile* origin = nullptr;
};

// By address. A file that could not be parsed is there with no value.
using YamlFiles = std::map<std::string, std::optional<YamlValue>>;

}  // namespace lantern::Packing

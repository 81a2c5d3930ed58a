/*
 * Copies a parsed YAML document into a tree of YamlValue, where a value knows its file and line,
 * and gives typed access to it. Parse builds the tree through Convert; the accessors then check
 * shape and content when they are called and throw a ContentError at the value's own line. Null
 * counts as an empty list or map, while Find gives a null pointer for an absent key and Get
 * throws.
 */
#include "pack/yaml_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace lantern::Packing {
namespace {

constexpr int kDeepest = 200;  // an alias can make a node contain itself

YamlValue Convert(const YAML::Node& node, const SourceFile& source, const YAML::Mark& mark, int depth) {
    YamlValue value;
    value.file = value.origin = &source;
    value.line = std::max(mark.line, 0) + 1;
    if (depth > kDeepest) throw ContentError(value.Where(), "nested too deeply");
    // yaml-cpp gives untagged scalars the tag "?" or, when quoted, "!"; the length test drops
    // both.
    if (node.Tag().size() > 1) value.tag = node.Tag();

    if (node.IsScalar()) {
        value.shape = YamlValue::Shape::Scalar;
        value.text = node.Scalar();
    } else if (node.IsSequence()) {
        value.shape = YamlValue::Shape::List;
        for (const auto& item : node) value.children.push_back(Convert(item, source, item.Mark(), depth + 1));
    } else if (node.IsMap()) {
        // The shape is set before the loop because Find goes through Members, which throws for a
        // value that is not a map.
        value.shape = YamlValue::Shape::Map;
        for (const auto& pair : node) {
            // A member takes the line of its key, so an error about a nested block points to where
            // the block is named.
            YamlValue member = Convert(pair.second, source, pair.first.Mark(), depth + 1);
            member.key = pair.first.Scalar();
            if (const YamlValue* first = value.Find(member.key)) {
                throw ContentError(member.Where(), "duplicate key '{}', first used on line {}", member.key,
                                   first->line);
            }
            value.children.push_back(std::move(member));
        }
    }
    return value;
}

// Builds messages such as "'gold' must be a whole number, not 'x'", or "expected a list" for a
// value without a key that is no scalar.
[[noreturn]] void Expected(const YamlValue& value, std::string_view wanted) {
    const std::string subject = value.key.empty() ? "expected" : fmt::format("'{}' must be", value.key);
    const std::string found = value.IsScalar() ? fmt::format(", not '{}'", value.text) : "";
    throw ContentError(value.Where(), "{} {}{}", subject, wanted, found);
}

}  // namespace

YamlValue YamlValue::Parse(const SourceFile& source) {
    try {
        const YAML::Node root = YAML::Load(source.text);
        return Convert(root, source, root.Mark(), 0);
    } catch (const YAML::Exception& error) {
        throw ContentError(source.Line(error.mark.line + 1), "malformed YAML: {}", error.msg);
    }
}

const std::string& YamlValue::Text() const {
    if (!IsScalar()) Expected(*this, "a text");
    return text;
}

std::optional<double> YamlValue::AsNumber() const {
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "12px" is no number. from_chars accepts "inf" and "nan",
    // which the last test refuses.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

double YamlValue::Number() const {
    const auto number = AsNumber();
    if (!number) Expected(*this, "a number");
    return *number;
}

int YamlValue::Integer() const {
    const auto number = AsNumber();
    // "3.0" passes as 3 and "3.5" fails. The range is checked before the cast, which would be
    // undefined for a number that does not fit an int.
    if (!number || *number != std::trunc(*number) || std::abs(*number) > std::numeric_limits<int>::max()) {
        Expected(*this, "a whole number");
    }
    return static_cast<int>(*number);
}

bool YamlValue::Flag() const {
    // The match is exact: "True" and "yes" are refused.
    if (text != "true" && text != "false") Expected(*this, "true or false");
    return text == "true";
}

std::vector<double> YamlValue::Numbers(std::size_t count) const {
    if (!IsList() || children.size() != count) Expected(*this, fmt::format("a list of {} numbers", count));
    std::vector<double> numbers;
    for (const YamlValue& item : children) numbers.push_back(item.Number());
    return numbers;
}

const std::vector<YamlValue>& YamlValue::Items() const {
    if (!IsList() && !IsNull()) Expected(*this, "a list");
    return children;
}

const std::vector<YamlValue>& YamlValue::Members() const {
    if (!IsMap() && !IsNull()) Expected(*this, "a map");
    return children;
}

// Gives the first member of that name, and throws if the value is neither a map nor null. The
// pointer leads into children, so adding or extracting members can invalidate it.
const YamlValue* YamlValue::Find(std::string_view name) const {
    const auto found = std::ranges::find(Members(), name, &YamlValue::key);
    return found == children.end() ? nullptr : &*found;
}

const YamlValue& YamlValue::Get(std::string_view name) const {
    const YamlValue* member = Find(name);
    if (!member) throw ContentError(Where(), "'{}' is missing", name);
    return *member;
}

void YamlValue::AllowOnly(const std::vector<std::string_view>& names) const {
    for (const YamlValue& member : Members()) {
        // In "{en: Hello, world}" the comma ends the text and "world" becomes a key with a null
        // value, which is why the message for a null member mentions quotes.
        if (std::ranges::count(names, member.key) > 0) continue;
        throw ContentError(member.Where(), "unknown key '{}'{}; expected {}", member.key,
                           member.IsNull() ? " (a text with a comma needs quotes)" : "", fmt::join(names, ", "));
    }
}

std::optional<YamlValue> YamlValue::Extract(std::string_view name) {
    // Searches children directly, without the check in Members, so a scalar gives nullopt instead
    // of an error.
    const auto found = std::ranges::find(children, name, &YamlValue::key);
    if (found == children.end()) return std::nullopt;
    // The member is moved out before erase, which ends the life of its slot; the other members
    // keep their order.
    YamlValue member = std::move(*found);
    children.erase(found);
    return member;
}

// Key, tag and position stay with the new text, so errors about it still point to the original
// place; children are not copied.
YamlValue YamlValue::WithText(std::string replacement) const {
    return {Shape::Scalar, key, std::move(replacement), tag, {}, file, line, origin};
}

}  // namespace lantern::Packing

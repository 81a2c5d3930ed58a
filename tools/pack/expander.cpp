/*
 * Turns one shorthand object into the plain objects it stands for. Expand asks Rounds for one set
 * of variables per copy, and ExpandOnce fills the copy in, expands its children and, where it has
 * `use`, lays it over the objects of the named piece. ExpandPiece hands the piece to Expand again,
 * so pieces can use pieces. A failed child or piece is reported, dropped and remembered in
 * m_Complete.
 */
#include "pack/expander.h"

#include <algorithm>

namespace lantern::Packing {
namespace {

constexpr int kMostRepeats = 10000;

void Append(std::vector<YamlValue>& to, const std::vector<YamlValue>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// Children are added to the piece's own, and a component keeps the fields that are not given again.
void LayOver(YamlValue& under, const YamlValue& over, bool isObject) {
    for (const YamlValue& member : over.Members()) {
        const auto own = std::ranges::find(under.children, member.key, &YamlValue::key);
        if (own == under.children.end()) {
            under.children.push_back(member);
        } else if (isObject && member.key == "children") {
            Append(own->children, member.children);
        } else if (isObject && own->IsMap() && member.IsMap()) {
            // Goes one level deep: a map inside the component is replaced whole. A piece's `image:
            // {color: red, size: 2}` under `image: {color: blue}` ends up blue with size 2.
            LayOver(*own, member, false);
        } else {
            *own = member;
        }
    }
}

}  // namespace

std::vector<YamlValue> Expander::Expand(YamlValue object, const Variables& variables) {
    if (!object.IsMap()) throw ContentError(object.Where(), "an object must be a map");
    std::vector<YamlValue> objects;
    // Rounds strips `repeat` and `each` before the first copy is made, or the copies would repeat
    // in turn. A count of zero gives no objects.
    for (const Variables& round : Rounds(object, variables)) Append(objects, ExpandOnce(object, round));
    return objects;
}

std::vector<YamlValue> Expander::ExpandAll(const YamlValue& objects, const Variables& variables) {
    // Objects that are written out here keep their expressions until they know their own `i`.
    const YamlValue list = objects.IsScalar() ? Substitute(objects, variables) : objects;
    std::vector<YamlValue> expanded;
    for (const YamlValue& object : list.Items()) {
        m_Complete &= m_Diagnostics.Attempt([&] { Append(expanded, Expand(object, variables)); });
    }
    return expanded;
}

// Takes `repeat` or `each` off the object, and gives the variables for each copy of it.
std::vector<Variables> Expander::Rounds(YamlValue& object, const Variables& variables) const {
    const auto repeat = object.Extract("repeat");
    const auto each = object.Extract("each");
    if (!repeat && !each) return {variables};
    if (repeat && each) throw ContentError(each->Where(), "an object takes 'repeat' or 'each', not both");

    const YamlValue source = Substitute(repeat ? *repeat : *each, variables);
    const auto count = repeat ? source.Integer() : std::ssize(source.Items());
    if (count < 0 || count > kMostRepeats) throw ContentError(source.Where(), "cannot repeat {} times", count);

    std::vector<Variables> rounds(static_cast<std::size_t>(count), variables);
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        // Counts from zero and covers an outer `i`. Members of a map item are set after it, so one
        // called `i` takes its place. `each: [{name: a}, b]` gives name = a in the first round and
        // item = b in the second.
        rounds[i]["i"] = source.WithText(std::to_string(i));
        if (repeat) continue;
        const YamlValue& item = source.children[i];
        if (item.IsMap()) {
            for (const YamlValue& member : item.children) rounds[i][member.key] = member;
        } else {
            rounds[i]["item"] = item;
        }
    }
    return rounds;
}

std::vector<YamlValue> Expander::ExpandOnce(YamlValue object, const Variables& variables) {
    // Taken off before Substitute, because a child with its own `repeat` must see its own `i`, not
    // this object's.
    auto children = object.Extract("children");
    object = Substitute(std::move(object), variables);
    if (children) {
        children->children = ExpandAll(*children, variables);
        children->shape = YamlValue::Shape::List;
        object.children.push_back(std::move(*children));
    }

    // Read after Substitute, so the address and the arguments in `with` may hold expressions of
    // the caller. What is left of the object then overrides each root of the piece.
    const auto use = object.Extract("use");
    if (!use) return {std::move(object)};
    std::vector<YamlValue> roots = ExpandPiece(*use, object.Extract("with"));
    for (YamlValue& root : roots) LayOver(root, object, true);
    return roots;
}

std::vector<YamlValue> Expander::ExpandPiece(const YamlValue& use, const std::optional<YamlValue>& arguments) {
    const std::string address = use.origin->Resolve(use.Text()) + ".yaml";
    const auto file = m_Files.find(address);
    if (file == m_Files.end()) throw ContentError(use.Where(), "unknown piece '{}': there is no {}", use.text, address);
    // Catches longer circles too: with a using b and b using a, a is still open when it comes up
    // again.
    if (std::ranges::count(m_OpenPieces, address) > 0) throw ContentError(use.Where(), "{} uses itself", address);
    if (!file->second) throw ContentError(use.Where(), "the piece {} cannot be read", address);

    YamlValue piece = *file->second;
    if (piece.Find("template")) throw ContentError(use.Where(), "{} is a template, not a piece", address);
    const YamlValue params = piece.Extract("params").value_or(YamlValue());
    // Starts empty, so a piece sees its parameters and none of the caller's variables.
    Variables variables;
    if (arguments) {
        for (const YamlValue& argument : arguments->Members()) {
            if (!params.Find(argument.key)) {
                throw ContentError(argument.Where(), "the piece {} has no parameter '{}'", address, argument.key);
            }
            variables[argument.key] = argument;
        }
    }
    // Defaults are worked out in the order written and can build on arguments and earlier
    // parameters. With `w: 10` and `h: ${w * 2}`, passing `w: 4` gives h = 8. A parameter without
    // a default is null and must be passed.
    for (const YamlValue& param : params.Members()) {
        if (variables.contains(param.key)) continue;
        if (param.IsNull()) throw ContentError(use.Where(), "the piece {} needs '{}' in `with`", address, param.key);
        variables[param.key] = Substitute(param, variables);
    }

    m_OpenPieces.push_back(address);
    std::vector<YamlValue> roots;
    // A content error ends in Attempt, so the address is taken off again and a later use of the
    // piece is not mistaken for a circle.
    m_Complete &= m_Diagnostics.Attempt([&] { roots = Expand(std::move(piece), variables); });
    m_OpenPieces.pop_back();
    return roots;
}

YamlValue Expander::Substitute(YamlValue value, const Variables& variables) const {
    if (value.key.find("${") != value.key.npos) value.key = Interpolate(value.WithText(value.key), variables).Text();
    if (value.tag == "!gather") return Gather(Interpolate(value, variables));
    if (!value.tag.empty()) throw ContentError(value.Where(), "unknown tag '{}'", value.tag);
    if (value.IsScalar()) return Interpolate(value, variables);
    for (YamlValue& child : value.children) child = Substitute(std::move(child), variables);
    return value;
}

YamlValue Expander::Gather(const YamlValue& fileName) const {
    // Copied for its key and place, then turned into a list. The items follow the order of
    // m_Files, and files that could not be read are passed over.
    YamlValue list = fileName;
    list.shape = YamlValue::Shape::List;
    list.tag.clear();
    list.text.clear();
    for (const auto& [address, file] : m_Files) {
        if (file && file->file->FileName() == fileName.Text()) Append(list.children, file->Items());
    }
    return list;
}

}  // namespace lantern::Packing

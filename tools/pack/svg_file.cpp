/*
 * Parses a drawing and, in one recursive walk from its root, gathers the ids, references,
 * includes, styles and marked elements. Malformed XML throws, while duplicate ids, repeated
 * attributes and links out of the drawing are reported and the walk goes on. MapReferences can
 * rewrite ids, and the walk also uses it to collect them. An SvgFile keeps a reference to its
 * SourceFile, which must outlive it.
 */
#include "pack/svg_file.h"

#include <algorithm>
#include <sstream>

namespace lantern::Packing {
namespace {

bool IsLink(pugi::xml_attribute attribute) {
    const std::string_view name = attribute.name();
    return name == "href" || name == "xlink:href";
}

}  // namespace

SvgFile::SvgFile(const SourceFile& file, Diagnostics& diagnostics) : source(file) {
    // Text of nothing but white space is kept, which pugixml drops by default. With the encoding
    // fixed as UTF-8, offsets count bytes of the source text, as AtOffset expects.
    const auto result = document.load_buffer(file.text.data(), file.text.size(),
                                             pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    if (!result) {
        throw ContentError(file.AtOffset(static_cast<std::size_t>(result.offset)), "malformed XML: {}",
                           result.description());
    }
    Index(Root(), diagnostics);
}

Location SvgFile::Where(pugi::xml_node node) const {
    return source.AtOffset(static_cast<std::size_t>(node.offset_debug()));
}

void SvgFile::Index(pugi::xml_node element, Diagnostics& diagnostics) {
    // Leaving here keeps the include's href from being reported below as a link outside the
    // drawing.
    if (IsNamed(element, "xi:include")) return includes.push_back(element);
    if (IsNamed(element, "style")) styles.push_back(element);
    if (HasClass(element, "sprite") || HasClass(element, "area")) marked.push_back(element);

    if (const auto id = element.attribute("id")) {
        // emplace leaves the first element in place, so later duplicates are all reported against
        // the same line.
        if (const auto [first, added] = ids.emplace(id.value(), element); !added) {
            diagnostics.Report(
                {Where(element), "duplicate id '{}', first used on line {}", id.value(), Where(first->second).line});
        }
    }
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view value = attribute.value();
        // attribute() finds the first one of that name, so a repeated one compares unequal to it.
        if (element.attribute(attribute.name()) != attribute) {
            diagnostics.Report({Where(element), "the attribute '{}' is given twice", attribute.name()});
        }
        if (IsLink(attribute) && !value.starts_with('#') && !value.starts_with("data:")) {
            diagnostics.Report({Where(element), "'{}' is outside the drawing: bring it in with xi:include", value});
        }
        // Called for its visits alone: the lambda notes the id and gives it back unchanged, and
        // the resulting text is dropped.
        MapReferences(attribute, [&](std::string_view id) { return references.emplace_back(element, id).second; });
    }
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) Index(child, diagnostics);
    }
}

bool HasClass(pugi::xml_node element, std::string_view name) {
    const auto classes = element.attribute("class");
    if (!classes) return false;
    std::istringstream words(classes.value());
    for (std::string word; words >> word;) {
        if (word == name) return true;
    }
    return false;
}

bool IsNamed(pugi::xml_node element, std::string_view name) {
    return element.name() == name;
}

std::string IncludedAddress(pugi::xml_node include) {
    return std::filesystem::path(include.attribute("href").value()).lexically_normal().relative_path();
}

// Copies up to the id, maps it, and goes on with the rest. For "url('#a')" it copies "url('", puts
// "a" through the mapping, and leaves "')" to be appended at the end. A url that does not start
// with '#' is copied as it is. Where a search finds nothing, std::min turns npos into the end of
// the text, so a url that is cut short ends the loop.
std::string MapUrls(std::string_view text, const IdMapping& mapping) {
    constexpr std::string_view kOpening = "url(";
    std::string mapped;
    for (auto url = text.find(kOpening); url != text.npos; url = text.find(kOpening)) {
        const auto hash = std::min(text.find_first_not_of("'\" ", url + kOpening.size()), text.size());
        mapped += text.substr(0, hash);
        text.remove_prefix(hash);
        if (!text.starts_with('#')) continue;
        const auto end = std::min(text.find_first_of("'\" )"), text.size());
        mapped.append("#").append(mapping(text.substr(1, end - 1)));
        text.remove_prefix(end);
    }
    return mapped.append(text);
}

std::string MapReferences(pugi::xml_attribute attribute, const IdMapping& mapping) {
    const std::string_view value = attribute.value();
    if (IsLink(attribute) && value.starts_with('#')) return std::string("#").append(mapping(value.substr(1)));
    return MapUrls(value, mapping);
}

}  // namespace lantern::Packing

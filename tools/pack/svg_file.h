#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "pack/source_tree.h"

namespace lantern::Packing {

// One SVG file, parsed and indexed, without the files it includes.
struct SvgFile {
    // Throws when the file is not XML; lesser faults are reported.
    SvgFile(const SourceFile& file, Diagnostics& diagnostics);

    pugi::xml_node Root() const { return document.document_element(); }
    Location Where(pugi::xml_node node) const;

    // The kit's definitions share their ids with whatever includes them; any other file keeps its own apart.
    bool IsKit() const { return source.address.starts_with("kit/defs/"); }

    const SourceFile& source;
    pugi::xml_document document;
    std::map<std::string, pugi::xml_node, std::less<>> ids;
    std::vector<std::pair<pugi::xml_node, std::string>> references;
    std::vector<pugi::xml_node> includes;
    std::vector<pugi::xml_node> styles;
    std::vector<pugi::xml_node> marked;  // sprites and areas

private:
    void Index(pugi::xml_node element, Diagnostics& diagnostics);
};

// By address. A file that could not be parsed is there with no value.
using SvgFiles = std::map<std::string, std::unique_ptr<const SvgFile>>;

bool HasClass(pugi::xml_node element, std::string_view name);
bool IsNamed(pugi::xml_node element, std::string_view name);
std::string IncludedAddress(pugi::xml_node include);

using IdMapping = std::function<std::string(std::string_view id)>;

// The text with each id in a `url(#id)` put through `mapping`.
std::string MapUrls(std::string_view text, const IdMapping& mapping);

// The same for an attribute, which may also be an `href="#id"`.
std::string MapReferences(pugi::xml_attribute attribute, const IdMapping& mapping);

}  // namespace lantern::Packing

#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/box.h"
#include "pack/svg_file.h"

namespace lantern::Packing {

// An element and the file it stands in.
struct SvgElement {
    const SvgFile* file = nullptr;
    pugi::xml_node node;
};

// An SVG file together with all it includes: what its ids mean.
class Drawing {
public:
    // Reports missing includes, clashing ids and references to nothing.
    Drawing(const SvgFile& file, const SvgFiles& files, Diagnostics& diagnostics);

    const SvgFile& File() const { return m_File; }
    const Box& ViewBox() const { return m_ViewBox; }

    // The file itself and all it includes, however indirectly, each once.
    const std::vector<const SvgFile*>& Files() const { return m_Files; }

    // Null when it is missing or could not be parsed.
    const SvgFile* Included(pugi::xml_node include) const;

    // What `id` means where `from` says it. Throws when that is nothing, or more than one thing.
    SvgElement Resolve(const SvgElement& from, std::string_view id) const;

    // A name for an id of `file` that no other file of this drawing has.
    std::string UniqueId(const SvgFile& file, std::string_view id) const;

private:
    void Gather(const SvgFile& file, Diagnostics& diagnostics);
    bool SharesIds(const SvgFile& file) const { return &file == &m_File || file.IsKit(); }

    const SvgFile& m_File;
    const SvgFiles& m_AllFiles;
    Box m_ViewBox;
    std::vector<const SvgFile*> m_Files;
    std::map<std::string_view, SvgElement> m_SharedIds;
};

// The attribute as `count` numbers. Throws when it is anything else.
std::vector<double> ReadNumbers(const SvgElement& element, const char* attribute, std::size_t count);

// The attribute as "x y width height", with a size above zero.
Box ReadBox(const SvgElement& element, const char* attribute);

}  // namespace lantern::Packing

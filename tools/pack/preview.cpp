/*
 * Renders one drawing to a PNG, whole or reduced to chosen elements. It loads the drawing with the
 * files it includes, cuts an excerpt from it and hands that to Raster. Errors are collected along
 * the way and returned.
 */
#include "pack/preview.h"

#include <algorithm>
#include <cmath>

#include "pack/excerpt.h"
#include "pack/files.h"
#include "pack/raster.h"

namespace lantern::Packing {
namespace {

namespace fs = std::filesystem;

fs::path ContentAbove(const fs::path& drawing) {
    // Climbs from the drawing's own folder and stops at the root, so the innermost match wins:
    // "/art/content/ui/a.svg" tries "ui" first and then finds "content".
    for (auto folder = fs::absolute(drawing).parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (folder.filename() == "content") return fs::proximate(folder);
    }
    return "content";
}

// Parses no more than the drawing needs, so that faults elsewhere do not get in its way.
const SvgFile& Load(const SourceFile& source, const SourceTree& tree, SvgFiles& files, Diagnostics& diagnostics) {
    auto& file = files[source.address];
    if (file) return *file;
    // Stored before its includes are followed, so files that include each other end at the early
    // return above instead of recursing forever.
    file = std::make_unique<const SvgFile>(source, diagnostics);
    for (const pugi::xml_node include : file->includes) {
        if (const SourceFile* included = tree.Find(IncludedAddress(include))) Load(*included, tree, files, diagnostics);
    }
    return *file;
}

std::vector<pugi::xml_node> Elements(const SvgFile& file, const std::vector<std::string>& ids) {
    std::vector<pugi::xml_node> elements;
    for (const std::string& id : ids) {
        const auto found = file.ids.find(id);
        if (found == file.ids.end()) throw ContentError(file.source.Line(), "nothing has the id '{}'", id);
        elements.push_back(found->second);
    }
    // SVG paints in document order, while the ids come in the order of the request.
    std::ranges::sort(elements, {}, &pugi::xml_node::offset_debug);
    return elements;
}

}  // namespace

std::vector<std::string> Preview(const PreviewRequest& request) {
    const SourceTree tree(request.roots.empty() ? std::vector{ContentAbove(request.drawing)} : request.roots);
    const SourceFile source{"", request.drawing, ReadFile(request.drawing)};

    Diagnostics diagnostics;
    diagnostics.Attempt([&] {
        SvgFiles files;
        const SvgFile& file = Load(source, tree, files, diagnostics);
        const Drawing drawing(file, files, diagnostics);
        const auto layers = request.only.empty() ? std::vector{file.Root()} : Elements(file, request.only);
        const auto hidden = Elements(file, request.hide);
        const std::string excerpt = Excerpt(drawing, layers, {hidden.begin(), hidden.end()});
        // Loading can report errors without throwing, and those must prevent the picture too.
        if (!diagnostics.Lines().empty()) return;

        const Box& view = drawing.ViewBox();
        // Rounds up, so that a partly covered last pixel is kept: 10.2 units at scale 2 take 21
        // pixels.
        const auto pixels = [&](double units) { return static_cast<int>(std::ceil(units * request.scale)); };
        Raster(excerpt, view, pixels(view.width), pixels(view.height), source.Line()).SavePng(request.png);
    });
    return diagnostics.Lines();
}

}  // namespace lantern::Packing

/*
 * Ties a drawing to the files it includes, and finds which element an id means. The constructor
 * gathers the files and their shared ids first, because Resolve searches both, and then tries
 * every reference of the outermost file. Problems found there go to Diagnostics, while later
 * callers of Resolve get them as a ContentError. ReadNumbers and ReadBox parse numeric attributes
 * and throw in the same way.
 */
#include "pack/drawing.h"

#include <algorithm>
#include <sstream>

namespace lantern::Packing {
namespace {

// Climbs the parents until it meets `outer` or runs out. A node counts as enclosing itself.
bool Encloses(pugi::xml_node outer, pugi::xml_node inner) {
    while (inner && inner != outer) inner = inner.parent();
    return !inner.empty();
}

}  // namespace

// A bad viewBox throws out of the constructor; it is not reported to `diagnostics`.
Drawing::Drawing(const SvgFile& file, const SvgFiles& files, Diagnostics& diagnostics)
    : m_File(file), m_AllFiles(files), m_ViewBox(ReadBox({&file, file.Root()}, "viewBox")) {
    Gather(file, diagnostics);
    for (const auto& reference : file.references) {
        diagnostics.Attempt([&] { Resolve({&file, reference.first}, reference.second); });
    }
}

void Drawing::Gather(const SvgFile& file, Diagnostics& diagnostics) {
    // A file is listed before its includes are followed, so a circle of includes ends here and a
    // file included twice is gathered once.
    if (std::ranges::count(m_Files, &file) > 0) return;
    m_Files.push_back(&file);

    for (const pugi::xml_node include : file.includes) {
        // A file that is listed but null is passed over without a report; an unknown address gets
        // one.
        if (const SvgFile* included = Included(include)) {
            Gather(*included, diagnostics);
        } else if (!m_AllFiles.contains(IncludedAddress(include))) {
            diagnostics.Report({file.Where(include), "cannot include '{}': no such file (addresses start at content/)",
                                IncludedAddress(include)});
        }
    }
    if (!SharesIds(file)) return;
    for (const auto& [id, node] : file.ids) {
        // The first holder of an id keeps it, and the later one is reported.
        const auto [first, added] = m_SharedIds.insert({id, {&file, node}});
        if (added) continue;
        diagnostics.Report({file.Where(node), "duplicate id '{}', also at {}", id,
                            first->second.file->Where(first->second.node).ToString()});
    }
}

const SvgFile* Drawing::Included(pugi::xml_node include) const {
    const auto found = m_AllFiles.find(IncludedAddress(include));
    return found == m_AllFiles.end() ? nullptr : found->second.get();
}

// Looks in the element's own file, then among the shared ids, then in the gathered files that
// don't share theirs. The last search must give exactly one match.
SvgElement Drawing::Resolve(const SvgElement& from, std::string_view id) const {
    if (const auto own = from.file->ids.find(id); own != from.file->ids.end()) {
        if (IsNamed(from.node, "use") && Encloses(own->second, from.node)) {
            throw ContentError(from.file->Where(from.node), "'#{}' uses itself", id);
        }
        return {from.file, own->second};
    }

    // The outermost drawing's ids mean nothing to the drawings it includes.
    const auto shared = m_SharedIds.find(id);
    if (shared != m_SharedIds.end() && (SharesIds(*from.file) || shared->second.file->IsKit())) return shared->second;

    std::vector<SvgElement> matches;
    for (const SvgFile* file : m_Files) {
        if (SharesIds(*file)) continue;
        // With the stem "tree", the id "tree.leaf" is looked up as "leaf" in that file, and in
        // full in the others.
        const std::string qualifier = file->source.Stem() + '.';
        const auto found = file->ids.find(id.starts_with(qualifier) ? id.substr(qualifier.size()) : id);
        if (found != file->ids.end()) matches.push_back({file, found->second});
    }
    if (matches.empty()) throw ContentError(from.file->Where(from.node), "nothing has the id '{}'", id);
    if (matches.size() > 1) {
        throw ContentError(from.file->Where(from.node), "several included drawings have the id '{0}': say '#{1}.{0}'",
                           id, matches.front().file->source.Stem());
    }
    return matches.front();
}

std::string Drawing::UniqueId(const SvgFile& file, std::string_view id) const {
    if (SharesIds(file)) return std::string(id);
    // The address "a/b.svg" and the id "leaf" give "a.b.svg.leaf".
    std::string unique = fmt::format("{}.{}", file.source.address, id);
    std::ranges::replace(unique, '/', '.');
    return unique;
}

std::vector<double> ReadNumbers(const SvgElement& element, const char* attribute, std::size_t count) {
    std::string text = element.node.attribute(attribute).value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream words(text);
    std::vector<double> numbers;
    for (double number = 0; words >> number;) numbers.push_back(number);
    // Reading must stop at the end of the text, so "0,0 10 20" passes for four numbers but "0 0 10
    // 20px" does not. A missing attribute reads as no numbers.
    if (numbers.size() != count || !words.eof()) {
        throw ContentError(element.file->Where(element.node), "'{}' must be {} plain number{}", attribute, count,
                           count == 1 ? "" : "s");
    }
    return numbers;
}

Box ReadBox(const SvgElement& element, const char* attribute) {
    const auto numbers = ReadNumbers(element, attribute, 4);
    if (numbers[2] <= 0 || numbers[3] <= 0) {
        throw ContentError(element.file->Where(element.node), "'{}' has no width or no height", attribute);
    }
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace lantern::Packing

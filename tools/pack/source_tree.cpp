/*
 * Reads the content folders into one map from address to file and answers lookups from it. Roots
 * are laid down in the order given, so a later one can replace or drop what earlier ones brought.
 * Find and Select hand out pointers into that map, so they must not outlive the tree.
 */
#include "pack/source_tree.h"

#include <algorithm>

#include "pack/files.h"

namespace lantern::Packing {

namespace fs = std::filesystem;

Location SourceFile::AtOffset(std::size_t offset) const {
    return Line(1 + static_cast<int>(std::ranges::count(std::string_view(text).substr(0, offset), '\n')));
}

std::string SourceFile::Resolve(std::string_view name) const {
    // An absolute name replaces the folder, and relative_path() then drops its slash: from
    // "missions/road/road.svg", "../a.svg" gives "missions/a.svg" and "/kit/a.svg" gives
    // "kit/a.svg".
    return (fs::path(address).parent_path() / name).lexically_normal().relative_path();
}

SourceTree::SourceTree(const std::vector<fs::path>& roots) {
    for (const fs::path& root : roots) {
        // Markers are handled before the root's own files are read, so a root can drop an earlier
        // folder and still bring its own version.
        for (const fs::path& marker : fs::directory_iterator(root)) {
            if (marker.extension() != ".absent") continue;
            // The slash makes "road.absent" drop "road/a.svg" but keep "roadside/a.svg".
            const std::string folder = marker.stem().string() + "/";
            std::erase_if(m_Files, [&](const auto& file) { return file.first.starts_with(folder); });
        }
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
            const std::string address = entry.path().lexically_relative(root);
            m_Files[address] = {address, entry.path(), ReadFile(entry.path())};
        }
    }
}

const SourceFile* SourceTree::Find(const std::string& address) const {
    const auto found = m_Files.find(address);
    return found == m_Files.end() ? nullptr : &found->second;
}

std::vector<const SourceFile*> SourceTree::Select(std::string_view prefix, std::string_view suffix) const {
    std::vector<const SourceFile*> files;
    for (const auto& [address, file] : m_Files) {
        if (address.starts_with(prefix) && address.ends_with(suffix)) files.push_back(&file);
    }
    return files;
}

}  // namespace lantern::Packing

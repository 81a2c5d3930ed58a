#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pack/diagnostics.h"

namespace lantern::Packing {

// One file of the content.
struct SourceFile {
    std::string address;  // from the root of the content: "missions/road/road.svg"
    std::filesystem::path path;
    std::string text;

    std::string FileName() const { return path.filename(); }
    std::string Stem() const { return path.stem(); }
    bool IsResource() const { return address.starts_with("resources/"); }

    Location Line(int line = 1) const { return {path.string(), line}; }
    Location AtOffset(std::size_t offset) const;

    // The address that this file means by `name`: from its own folder, or from the root with a leading slash.
    std::string Resolve(std::string_view name) const;
};

// Several folders laid over each other and read into memory; of two files with one address, the later root's counts.
class SourceTree {
public:
    explicit SourceTree(const std::vector<std::filesystem::path>& roots);

    const SourceFile* Find(const std::string& address) const;

    // In the order of their addresses.
    std::vector<const SourceFile*> Select(std::string_view prefix, std::string_view suffix) const;

private:
    std::map<std::string, SourceFile> m_Files;
};

}  // namespace lantern::Packing

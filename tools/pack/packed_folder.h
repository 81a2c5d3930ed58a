#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/io/bundle_file.h"
#include "pack/files.h"

namespace lantern::Packing {

// The folder that the game loads from, held against other runs of pack.
class PackedFolder {
public:
    explicit PackedFolder(std::filesystem::path path) : m_Path(std::move(path)), m_Lock(m_Path / ".lock") {}

    // Whether it was last written from sources with this fingerprint, and has not been touched since.
    bool IsUpToDate(const std::string& sources) const;

    // Adds the name map to the resources. Files that would come out the same are left alone.
    void Write(const std::map<std::string, BundleWriter>& bundles, BundleWriter resources,
               const std::string& sources) const;

private:
    std::string Stamp(const std::string& sources) const;

    std::filesystem::path m_Path;
    FileLock m_Lock;
};

// Changes whenever the file does, without reading it.
std::string FileIdentity(const std::filesystem::path& path);

}  // namespace lantern::Packing

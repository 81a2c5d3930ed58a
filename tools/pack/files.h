#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lantern::Packing {

// Like all else here, these throw when the disk fails them.
std::string ReadFile(const std::filesystem::path& path);

// Readers see the old file or the new one, never a part. A file that already holds these bytes is left alone.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// Holds a path against other threads and processes until it is destroyed.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int m_File;
};

}  // namespace lantern::Packing

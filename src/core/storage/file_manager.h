#pragma once

#include <string>
#include <string_view>

namespace lantern {

// The save files: whole UTF-8 texts with a byte-order mark, in the data folder. A failure writes an error line.
class FileManager {
public:
    // A write that fails or is cut short leaves the old file.
    static bool WriteFile(std::string_view fileName, std::string_view text);
    // Empty text for a file that is missing or unreadable.
    static std::string ReadFile(std::string_view fileName);
    static void DeleteFile(std::string_view fileName);
};

// FileManager, also logging the path of every file it reads.
class FileUtils : public FileManager {
public:
    static std::string ReadFile(std::string_view fileName);
};

}  // namespace lantern

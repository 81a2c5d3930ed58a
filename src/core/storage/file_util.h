#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/files.h"

namespace lantern {
namespace Kestrin::Core {

// Files and folders by full path, or by name in the data folder. Text is UTF-8 without a byte-order mark.
//
// Writes make missing folders and replace the file atomically. A failure gives false, empty text or nothing and a
// warning line; only DeleteAllFile, CopyFolder and CopyFile throw (std::filesystem::filesystem_error).
class FileUtil {
public:
    // The path must name its folder.
    static bool WriteFileByPath(const std::string& filePath, std::string_view text,
                                FileAccess access = FileAccess::Ordinary);
    static bool WriteFileByPath(const std::string& filePath, std::string_view text, std::string& excMsg,
                                FileAccess access = FileAccess::Ordinary);
    // No separator is put between the two parts.
    static bool WriteFile(const std::string& filePath, const std::string& fileName, std::string_view text);
    static bool WriteFile(std::string_view fileName, std::string_view text);
    static bool WriteFileToByte(const std::string& filePath, std::string_view data);

    static std::string ReadFile(std::string_view fileName);
    static std::string ReadFileByPath(const std::string& filePath);
    static std::optional<std::string> ReadFileByPathToByte(const std::string& filePath);

    // Below the working folder, for tools that edit the project.
    static void WriteFileInProject(std::string_view fileName, std::string_view text);
    static std::string ReadFileInProject(std::string_view fileName);

    static void DeleteFile(std::string_view fileName);
    static void DeleteFileByPath(const std::string& path);
    static void DeleteDirectory(const std::filesystem::path& directoryPath, bool isDeleteRoot = false);
    static void DeleteDirAllFiles(const std::filesystem::path& directoryPath, bool isDeleteChildDirectory = true);
    // Empties the folder, except for the "res" of a folder named "Android". Links are removed, never followed.
    static void DeleteAllFile(const std::filesystem::path& dir, bool deleteDir = true);

    static void CopyFolder(const std::filesystem::path& sourcePath, const std::filesystem::path& destPath,
                           bool copyChildFolder = true);
    static void CopyFile(const std::filesystem::path& sourceFileName, const std::filesystem::path& destFileName,
                         bool overwrite);
    // CopyFolder that logs a failure, a missing source included, in place of throwing.
    static void CopyDir(const std::filesystem::path& srcPath, const std::filesystem::path& aimPath);
};

}  // namespace Kestrin::Core

namespace K_SDK {
using Kestrin::Core::FileUtil;
}

}  // namespace lantern

/*
 * Stores, reads and deletes texts by name, resolving each name to a path in the data folder and
 * sending failures to the platform's error log.
 */
#include "core/storage/file_manager.h"

#include "core/storage/text_file.h"
#include "engine/base/platform_log.h"
#include "engine/io/files.h"

namespace lantern {

bool FileManager::WriteFile(std::string_view fileName, std::string_view text) {
    const std::string path = text_file::InDataFolder(fileName);
    const std::error_code error = WriteFileAtomically(path, std::string(text_file::kByteOrderMark).append(text));
    if (error) PlatformLog::Error(text_file::Describe(path, error));
    return !error;
}

std::string FileManager::ReadFile(std::string_view fileName) {
    return text_file::Read(text_file::InDataFolder(fileName), PlatformLog::Error);
}

void FileManager::DeleteFile(std::string_view fileName) {
    text_file::Delete(text_file::InDataFolder(fileName), PlatformLog::Error);
}

std::string FileUtils::ReadFile(std::string_view fileName) {
    // Logged before the read, so the path appears even when reading fails. This function hides the
    // base's ReadFile, and the class named in the call picks between them.
    PlatformLog::Info("存储路径: " + text_file::InDataFolder(fileName));
    return FileManager::ReadFile(fileName);
}

}  // namespace lantern

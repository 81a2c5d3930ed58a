/*
 * Reads, writes, deletes and copies files and folders, with the calls that take a name building a
 * path and passing it to those that take one. Writes all end in the WriteFileByPath that fills
 * excMsg, which logs the failure. Folder work recurses through DeleteAllFile and CopyEntries,
 * which throw; DeleteDirectory, DeleteDirAllFiles and CopyDir turn filesystem errors into log
 * lines, while CopyFolder lets them through.
 */
#include "core/storage/file_util.h"

#include <vector>

#include "core/storage/text_file.h"
#include "engine/base/platform_log.h"

namespace lantern::Kestrin::Core {
namespace {

namespace fs = std::filesystem;

std::string InProject(std::string_view fileName) {
    // The "./" also supplies the slash that WriteFileByPath demands, so a bare file name works
    // here.
    return std::string("./").append(fileName);
}

// Taken up front, so that the folder can be changed while the list is walked.
std::vector<fs::directory_entry> List(const fs::path& folder) {
    return {fs::directory_iterator(folder), fs::directory_iterator()};
}

bool IsKept(const fs::path& folder) {
    return folder.filename() == "res" && folder.parent_path().filename() == "Android";
}

// The first failure ends the work, leaving the remaining entries untouched. Other kinds of
// exception pass through.
void WarnOnFailure(auto&& work) {
    try {
        work();
    } catch (const fs::filesystem_error& failure) {
        PlatformLog::Warning(failure.what());
    }
}

void CopyEntries(const fs::path& source, const fs::path& destination, bool withFolders) {
    // Made before the listing, so an empty source still yields a folder, and `equivalent` below
    // has two existing paths to compare.
    fs::create_directories(destination);
    for (const fs::directory_entry& entry : List(source)) {
        const fs::path target = destination / entry.path().filename();
        // This test follows links, so a link to a folder is copied as a folder with its contents.
        if (!entry.is_directory()) {
            fs::copy_file(entry, target, fs::copy_options::overwrite_existing);
        } else if (withFolders && !fs::equivalent(entry, destination)) {
            // The destination itself is skipped: copying "a" into "a/b" lists "b" as well, and
            // entering it would put a second copy in "a/b/b".
            CopyEntries(entry, target, true);
        }
    }
}

}  // namespace

bool FileUtil::WriteFileByPath(const std::string& filePath, std::string_view text, FileAccess access) {
    std::string ignored;
    return WriteFileByPath(filePath, text, ignored, access);
}

bool FileUtil::WriteFileByPath(const std::string& filePath, std::string_view text, std::string& excMsg,
                               FileAccess access) {
    // A path without a slash fails here before anything is written.
    const std::error_code error = filePath.find('/') == std::string::npos
                                      ? std::make_error_code(std::errc::invalid_argument)
                                      : WriteFileAtomically(filePath, text, access);
    excMsg = error ? text_file::Describe(filePath, error) : "";
    if (error) PlatformLog::Warning(excMsg);
    return !error;
}

bool FileUtil::WriteFile(const std::string& filePath, const std::string& fileName, std::string_view text) {
    // "x/saves" and "a.txt" would write "x/savesa.txt", so the first part should end in a slash.
    return WriteFileByPath(filePath + fileName, text);
}

bool FileUtil::WriteFile(std::string_view fileName, std::string_view text) {
    return WriteFileByPath(text_file::InDataFolder(fileName), text);
}

bool FileUtil::WriteFileToByte(const std::string& filePath, std::string_view data) {
    return WriteFileByPath(filePath, data);
}

std::string FileUtil::ReadFile(std::string_view fileName) {
    return ReadFileByPath(text_file::InDataFolder(fileName));
}

std::string FileUtil::ReadFileByPath(const std::string& filePath) {
    return text_file::Read(filePath, PlatformLog::Warning);
}

std::optional<std::string> FileUtil::ReadFileByPathToByte(const std::string& filePath) {
    return ReadWholeFile(filePath);
}

void FileUtil::WriteFileInProject(std::string_view fileName, std::string_view text) {
    WriteFileByPath(InProject(fileName), text);
}

std::string FileUtil::ReadFileInProject(std::string_view fileName) {
    return ReadFileByPath(InProject(fileName));
}

void FileUtil::DeleteFile(std::string_view fileName) {
    DeleteFileByPath(text_file::InDataFolder(fileName));
}

void FileUtil::DeleteFileByPath(const std::string& path) {
    text_file::Delete(path, PlatformLog::Warning);
}

void FileUtil::DeleteDirectory(const fs::path& directoryPath, bool isDeleteRoot) {
    // Keeps the folder and empties it, sparing what DeleteAllFile spares. Removing the root,
    // below, makes no such exception.
    if (!isDeleteRoot) return DeleteDirAllFiles(directoryPath, true);
    WarnOnFailure([&] {
        if (fs::is_directory(directoryPath)) fs::remove_all(directoryPath);
    });
}

void FileUtil::DeleteDirAllFiles(const fs::path& directoryPath, bool isDeleteChildDirectory) {
    WarnOnFailure([&] {
        if (fs::is_directory(directoryPath)) DeleteAllFile(directoryPath, isDeleteChildDirectory);
    });
}

void FileUtil::DeleteAllFile(const fs::path& dir, bool deleteDir) {
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : List(dir)) {
        // is_directory follows links, so the second test is what sends a link to a folder to plain
        // removal.
        if (entry.is_directory() && !entry.is_symlink()) {
            folders.push_back(entry);
        } else {
            fs::remove(entry);
        }
    }
    for (const fs::path& folder : folders) {
        // Without deleteDir, subfolders stay along with their contents.
        if (!deleteDir || IsKept(folder)) continue;
        // Emptied first, as fs::remove takes a folder only when nothing is in it.
        DeleteAllFile(folder, true);
        fs::remove(folder);
    }
}

void FileUtil::CopyFolder(const fs::path& sourcePath, const fs::path& destPath, bool copyChildFolder) {
    // A missing source is passed over silently.
    if (fs::is_directory(sourcePath)) CopyEntries(sourcePath, destPath, copyChildFolder);
}

void FileUtil::CopyFile(const fs::path& sourceFileName, const fs::path& destFileName, bool overwrite) {
    // Runs before the source is checked, so the folder appears even if there is nothing to copy.
    if (destFileName.has_parent_path()) fs::create_directories(destFileName.parent_path());
    if (!fs::is_regular_file(sourceFileName)) return;
    // Without overwrite, an existing destination makes this throw.
    fs::copy_file(sourceFileName, destFileName,
                  overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
}

void FileUtil::CopyDir(const fs::path& srcPath, const fs::path& aimPath) {
    try {
        // Skips CopyFolder's check so that a missing source throws; the destination folder has
        // been made by then.
        CopyEntries(srcPath, aimPath, true);
    } catch (const fs::filesystem_error&) {
        PlatformLog::Info("无法复制!");
    }
}

}  // namespace lantern::Kestrin::Core

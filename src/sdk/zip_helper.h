#pragma once

#include <functional>
#include <string>

namespace lantern::K_SDK {

// Packs a folder into a zip file and unpacks one into a folder. Every job has its own arguments and callback, so
// several may run at once. The asynchronous forms work on a pool thread and report on the main thread.
class ZipHelper {
public:
    using UnZipCallback = std::function<void(bool success, const std::string& message)>;
    using ZipCallback = std::function<void(bool success)>;

    // Replaces existing files. An archive with a name that leads out of the target fails before anything is written.
    // With a filter, only entries whose name contains it are taken.
    static void AsyncUnZip(std::string zipPath, std::string targetDir, UnZipCallback callBack,
                           std::string filterFileName = {});
    static void UnZip(const std::string& zipPath, const std::string& targetDir, const UnZipCallback& callBack);

    // An empty `zipFilePath` means the folder's own path with ".zip".
    static void AsyncZip(std::string dirPath, std::string zipFilePath, ZipCallback callBack);
};

}  // namespace lantern::K_SDK

#pragma once

#include <filesystem>
#include <vector>

namespace lantern {

// Changes to files that are all taken back unless they are committed. Nothing is deleted before then: it is moved to
// a holding folder on the same disk. Every operation may throw std::filesystem::filesystem_error.
class FileTransaction {
public:
    explicit FileTransaction(std::filesystem::path holdingFolder);
    FileTransaction(const FileTransaction&) = delete;
    FileTransaction& operator=(const FileTransaction&) = delete;
    ~FileTransaction();

    // The folder itself stays, and need not exist.
    void Empty(const std::filesystem::path& folder, bool withFolders);
    // With sub-folders, over the files that are there.
    void CopyFolder(const std::filesystem::path& source, const std::filesystem::path& target);

    void Commit() { m_Steps.clear(); }

private:
    // A path that was moved to `heldAt`, or that was made if that is empty.
    struct Step {
        std::filesystem::path path;
        std::filesystem::path heldAt;
    };

    void Remove(const std::filesystem::path& path);
    void MakeFolder(const std::filesystem::path& folder);

    std::filesystem::path m_HoldingFolder;
    std::vector<Step> m_Steps;
};

}  // namespace lantern

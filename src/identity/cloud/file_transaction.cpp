#include "identity/cloud/file_transaction.h"

#include <algorithm>

#include "core/log.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;

std::vector<fs::directory_entry> List(const fs::path& folder) {
    return {fs::directory_iterator(folder), fs::directory_iterator()};
}

}  // namespace

FileTransaction::FileTransaction(fs::path holdingFolder) : m_HoldingFolder(std::move(holdingFolder)) {
    fs::remove_all(m_HoldingFolder);
    fs::create_directories(m_HoldingFolder);
}

FileTransaction::~FileTransaction() {
    bool allBack = true;
    std::error_code error;
    std::ranges::reverse(m_Steps);
    for (const Step& step : m_Steps) {
        if (step.heldAt.empty()) {
            fs::remove(step.path, error);
        } else if (fs::rename(step.heldAt, step.path, error); error) {
            Log::e(step.path.string() + " could not be put back, and is kept as " + step.heldAt.string());
            allBack = false;
        }
    }
    if (allBack) fs::remove_all(m_HoldingFolder, error);
}

void FileTransaction::Empty(const fs::path& folder, bool withFolders) {
    if (!fs::is_directory(folder)) return;
    for (const fs::directory_entry& entry : List(folder)) {
        if (withFolders || !entry.is_directory()) Remove(entry);
    }
}

void FileTransaction::CopyFolder(const fs::path& source, const fs::path& target) {
    MakeFolder(target);
    for (const fs::directory_entry& entry : List(source)) {
        const fs::path copy = target / entry.path().filename();
        if (entry.is_directory()) {
            CopyFolder(entry, copy);
            continue;
        }
        if (fs::is_directory(copy))
            throw fs::filesystem_error("cannot replace", copy, std::make_error_code(std::errc::is_a_directory));
        if (fs::exists(copy)) Remove(copy);
        m_Steps.push_back({copy});
        fs::copy_file(entry, copy);
    }
}

void FileTransaction::Remove(const fs::path& path) {
    const fs::path heldAt = m_HoldingFolder / (std::to_string(m_Steps.size()) + "-" + path.filename().string());
    fs::rename(path, heldAt);
    m_Steps.push_back({path, heldAt});
}

void FileTransaction::MakeFolder(const fs::path& folder) {
    if (fs::is_directory(folder)) return;
    if (folder.has_parent_path()) MakeFolder(folder.parent_path());
    fs::create_directory(folder);
    m_Steps.push_back({folder});
}

}  // namespace lantern

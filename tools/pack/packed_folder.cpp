/*
 * Writes the bundles, the resources that list them and a stamp, and later compares that stamp to
 * see whether a new run is needed. A bundle's file name contains the hash of its bytes, so changed
 * content gets a new file beside the old one until the resources name it.
 */
#include "pack/packed_folder.h"

#include <set>

#include <fmt/format.h>

#include "core/crypto/digest.h"
#include "engine/io/files.h"

namespace lantern::Packing {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kStampFile = ".stamp";

// A folder that does not exist counts as empty. The set is sorted, so the stamp does not depend on
// the order in which the system lists files.
std::set<fs::path> FilesIn(const fs::path& folder) {
    std::error_code missing;
    return {fs::directory_iterator(folder, missing), fs::directory_iterator()};
}

}  // namespace

bool PackedFolder::IsUpToDate(const std::string& sources) const {
    // Without a stamp file there is no value to compare, and the answer is no.
    return ReadWholeFile(m_Path / kStampFile) == Stamp(sources);
}

void PackedFolder::Write(const std::map<std::string, BundleWriter>& bundles, BundleWriter resources,
                         const std::string& sources) const {
    const fs::path folder = m_Path / kBundleFolder;
    // Begins with everything in the folder; what is still in the set after the loop belongs to
    // earlier runs.
    std::set<fs::path> stale = FilesIn(folder);
    std::vector<std::string> fileNames;
    for (const auto& [name, bundle] : bundles) {
        const std::string bytes = bundle.Serialize();
        const fs::path path = folder / fileNames.emplace_back(fmt::format("{}_{}", name, Kestrin::Core::Md5Hex(bytes)));
        ReplaceFile(path, bytes);
        stale.erase(path);
    }
    resources.Add(EntryKind::Text, std::string(kBundleNameMap), fmt::to_string(fmt::join(fileNames, ",")));
    ReplaceFile(m_Path / kResourcesFile, resources.Serialize());

    // Only now does nothing name the old bundles.
    for (const fs::path& path : stale) fs::remove(path);
    // Has to come last, because the stamp covers each file that is in the bundle folder at this
    // moment.
    ReplaceFile(m_Path / kStampFile, Stamp(sources));
}

std::string PackedFolder::Stamp(const std::string& sources) const {
    std::string stamp = sources + '\n' + FileIdentity(m_Path / kResourcesFile);
    for (const fs::path& path : FilesIn(m_Path / kBundleFolder)) stamp += FileIdentity(path);
    return stamp;
}

std::string FileIdentity(const fs::path& path) {
    // With an error code these calls do not throw, so a missing file gets an identity as well.
    std::error_code missing;
    return fmt::format("{} {} {}\n", path.filename().string(), fs::file_size(path, missing),
                       fs::last_write_time(path, missing).time_since_epoch().count());
}

}  // namespace lantern::Packing

#include "sdk/zip_helper.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

#include <zip.h>

#include "core/log.h"
#include "engine/base/dispatcher.h"
#include "engine/base/time.h"
#include "engine/io/files.h"

namespace lantern::K_SDK {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTag = "ZipHelper";
constexpr int kBestCompression = 9;
// A megabyte of archive can stand for a gigabyte.
constexpr std::size_t kMostUnpackedBytes = std::size_t{256} << 20;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

Archive Open(const fs::path& path, int flags) {
    int code = 0;
    Archive archive(zip_open(path.c_str(), flags, &code), &zip_discard);
    if (archive) return archive;

    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw std::runtime_error(path.string() + ": " + reason);
}

void Check(bool succeeded, const Archive& archive) {
    if (!succeeded) throw std::runtime_error(zip_strerror(archive.get()));
}

void Write(const fs::path& path, std::string_view bytes) {
    // What is packed here is the player's own data, the identity file among it.
    const std::error_code error = WriteFileAtomically(path, bytes, FileAccess::OwnerOnly);
    if (error) throw fs::filesystem_error("cannot write", path, error);
}

// Backslashes count as separators, as some archivers write them.
bool LeadsOutside(std::string name) {
    std::ranges::replace(name, '\\', '/');
    const bool hasDrive = name.size() > 2 && name.compare(1, 2, ":/") == 0;
    return name.starts_with('/') || hasDrive || Contains('/' + name + '/', "/../");
}

std::vector<std::string> EntryNames(const Archive& archive) {
    std::vector<std::string> names;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        const char* name = zip_get_name(archive.get(), names.size(), 0);
        Check(name != nullptr, archive);
        if (LeadsOutside(name)) throw std::runtime_error(std::string(name) + " lies outside the target folder");
        names.emplace_back(name);
    }
    return names;
}

// Reading to the end is what checks the CRC-32. What is read is taken off `room`, whatever size the entry claims.
std::string ReadEntry(const Archive& archive, zip_uint64_t index, std::size_t& room) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), index, 0),
                                                                  &zip_fclose);
    Check(file != nullptr, archive);
    std::string bytes;
    std::array<char, 2048> block;
    while (const zip_int64_t count = zip_fread(file.get(), block.data(), block.size())) {
        if (count < 0) throw std::runtime_error(zip_file_strerror(file.get()));
        bytes.append(block.data(), static_cast<std::size_t>(count));
        if (bytes.size() > room) throw std::runtime_error("the archive unpacks to too much");
    }
    room -= bytes.size();
    return bytes;
}

void Unpack(const fs::path& zipPath, const fs::path& target, const std::string& filter) {
    fs::create_directories(target);
    const Archive archive = Open(zipPath, ZIP_RDONLY);
    const std::vector<std::string> names = EntryNames(archive);
    std::set<std::string> written;
    std::size_t room = kMostUnpackedBytes;
    for (std::size_t index = 0; index < names.size(); ++index) {
        const std::string& name = names[index];
        const bool unwanted = Contains(name, "__MACOSX") || Contains(name, ".DS_Store") || Contains(name, ".zip");
        if (unwanted || !Contains(name, filter)) continue;

        const fs::path folder = (target / name).parent_path();
        std::string fileName = fs::path(name).filename();
        if (fileName == "Android") fileName = "ZipAndroid";
        fs::create_directories(folder);
        if (!fileName.empty() && written.insert(name).second) Write(folder / fileName, ReadEntry(archive, index, room));
        if (!Contains(fileName, filter)) break;
    }
}

// The reason when it fails.
std::optional<std::string> TryUnpack(const std::string& zipPath, const std::string& target, const std::string& filter) {
    try {
        Unpack(zipPath, target, filter);
        return std::nullopt;
    } catch (const std::exception& failure) {
        Log::e(kTag, std::string("==解压错误:") + failure.what());
        return failure.what();
    }
}

void Report(const ZipHelper::UnZipCallback& callBack, const std::optional<std::string>& failure) {
    if (callBack) callBack(!failure, failure.value_or(""));
}

struct PackedFile {
    std::string name;
    std::string bytes;
};

// Each file is read in one go, so a save that replaces it meanwhile gives the old content or the new.
std::vector<PackedFile> ReadFolder(const fs::path& folder, const fs::path& zipPath) {
    std::vector<PackedFile> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        std::error_code error;
        const fs::path& path = entry.path();
        if (!entry.is_regular_file(error) || Contains(path.native(), ".DS_Store")) continue;
        if (fs::equivalent(path, zipPath, error)) continue;
        if (std::optional<std::string> bytes = ReadWholeFile(path, error)) {
            files.push_back({path.lexically_relative(folder), std::move(*bytes)});
        } else if (error != std::errc::no_such_file_or_directory) {
            throw fs::filesystem_error("cannot read", path, error);
        }
    }
    return files;
}

void Pack(const fs::path& folder, const fs::path& zipPath, std::time_t now) {
    const std::vector<PackedFile> files = ReadFolder(folder, zipPath);
    // libzip writes no file for an archive without entries, which is just its 22-byte end record.
    if (files.empty()) return Write(zipPath, std::string("PK\5\6").append(18, '\0'));

    if (zipPath.has_parent_path()) fs::create_directories(zipPath.parent_path());
    Archive archive = Open(zipPath, ZIP_CREATE | ZIP_TRUNCATE);
    for (zip_uint64_t index = 0; const PackedFile& file : files) {
        zip_source_t* source = zip_source_buffer(archive.get(), file.bytes.data(), file.bytes.size(), 0);
        const bool added = source && zip_file_add(archive.get(), file.name.c_str(), source, ZIP_FL_ENC_GUESS) >= 0;
        if (!added) zip_source_free(source);
        Check(added && zip_set_file_compression(archive.get(), index, ZIP_CM_DEFLATE, kBestCompression) == 0 &&
                  zip_file_set_mtime(archive.get(), index, now, 0) == 0,
              archive);
        ++index;
    }
    Check(zip_close(archive.get()) == 0, archive);
    std::ignore = archive.release();  // Closing has freed it.
    fs::permissions(zipPath, fs::perms::owner_read | fs::perms::owner_write);
}

bool TryPack(const std::string& dirPath, const std::string& zipFilePath, std::time_t now) {
    try {
        if (dirPath.empty()) throw std::runtime_error("==要压缩的文件夹不能为空！");
        if (!fs::is_directory(dirPath)) throw std::runtime_error("==要压缩的文件夹不存在！");
        const fs::path folder = (fs::path(dirPath) / "").parent_path();
        Pack(folder, zipFilePath.empty() ? folder.string() + ".zip" : zipFilePath, now);
        return true;
    } catch (const std::exception& failure) {
        Log::w(kTag, failure.what());
        return false;
    }
}

}  // namespace

void ZipHelper::AsyncUnZip(std::string zipPath, std::string targetDir, UnZipCallback callBack,
                           std::string filterFileName) {
    Dispatcher::RunOnWorker([=, done = std::move(callBack)]() mutable {
        Log::w(kTag, "==开始异步解压!");
        const std::optional<std::string> failure = TryUnpack(zipPath, targetDir, filterFileName);
        Dispatcher::Post([failure, report = std::move(done)] { Report(report, failure); });
    });
}

void ZipHelper::UnZip(const std::string& zipPath, const std::string& targetDir, const UnZipCallback& callBack) {
    Log::w(kTag, "==开始主线程解压!");
    Report(callBack, TryUnpack(zipPath, targetDir, ""));
}

void ZipHelper::AsyncZip(std::string dirPath, std::string zipFilePath, ZipCallback callBack) {
    Dispatcher::RunOnWorker([=, done = std::move(callBack), now = Time::UnixSeconds()]() mutable {
        Log::w(kTag, "==开始异步压缩!");
        const bool success = TryPack(dirPath, zipFilePath, now);
        if (done) Dispatcher::Post([success, report = std::move(done)] { report(success); });
    });
}

}  // namespace lantern::K_SDK

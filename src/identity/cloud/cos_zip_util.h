#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

// The archives that go to the cloud and come back. Jobs of one kind share their folders, so wait for each answer.
namespace lantern::CosZipUtil {

using Callback = std::function<void(bool succeeded)>;

inline constexpr std::uintmax_t kMostBytes = 1'024'000;

// Packs the saves with the client's data folder, or with the crash logs, into the file that an upload sends. It
// succeeds for an archive of at most kMostBytes that unpacks again. Before CosMgr::Init it calls nobody back.
void ZipData(Callback onUnZipCallBack, bool isLog = false);

void TestZipFile(const std::filesystem::path& zipPath, Callback callBack);

// Unpacks the downloaded backup. With `moveData` it then takes the place of the saves: all of it, or else nothing.
void UnZipData(Callback onUnZipCallBack, bool moveData);

}  // namespace lantern::CosZipUtil

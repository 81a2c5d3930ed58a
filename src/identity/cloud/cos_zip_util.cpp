#include "identity/cloud/cos_zip_util.h"

#include <algorithm>

#include "core/log.h"
#include "core/storage/file_util.h"
#include "engine/application_setup.h"
#include "identity/cloud/cos_feedback.h"
#include "identity/cloud/cos_mgr.h"
#include "identity/cloud/file_transaction.h"
#include "sdk/zip_helper.h"

namespace lantern::CosZipUtil {
namespace {

namespace fs = std::filesystem;
using K_SDK::ZipHelper;
using Kestrin::Core::FileUtil;

const fs::path& DataFolder() {
    return App().Setup().dataDir;
}

void Note(const std::string& message) {
    Log::i("==[CosZipUtil]:" + message);
}

void Answer(const Callback& callBack, bool succeeded) {
    if (callBack) callBack(succeeded);
}

bool Attempt(const Action& work) {
    try {
        work();
        return true;
    } catch (const std::runtime_error& failure) {
        Log::w("CosZipUtil", failure.what());
        return false;
    }
}

bool Discard(const fs::path& folder) {
    return Attempt([&] { fs::remove_all(folder); });
}

void Stage(const fs::path& source, const fs::path& staging) {
    fs::remove_all(staging);
    fs::create_directories(staging);
    if (fs::is_directory(source) && !fs::equivalent(source, DataFolder())) FileUtil::CopyFolder(source, staging);
    FileUtil::CopyFolder(DataFolder(), staging, false);
}

void Restore(const fs::path& backup) {
    const auto isFile = [](const fs::directory_entry& entry) { return entry.is_regular_file(); };
    if (std::none_of(fs::recursive_directory_iterator(backup), {}, isFile))
        throw std::runtime_error("The backup is empty");

    FileTransaction change(CosConst::downlocalDir() / "replaced");
    for (const char* name : {"data", "db"}) {
        if (!fs::is_directory(backup / name)) continue;
        change.Empty(DataFolder() / "kestrin" / name, true);
        change.CopyFolder(backup / name, DataFolder() / "kestrin" / name);
    }
    change.Empty(DataFolder(), false);
    change.Empty(DataFolder() / "Backup", true);
    change.CopyFolder(backup, DataFolder());
    change.Commit();
}

}  // namespace

void ZipData(Callback onUnZipCallBack, bool isLog) {
    const auto& config = CosMgr::Instance().cosArgsConfig();
    if (!config) return;
    const fs::path folder = isLog ? CosConst::putlogPath() : CosConst::putdataPath();
    const fs::path archive = folder / (isLog ? CosConst::putlogFileName : CosConst::putdataFileName);
    const fs::path staging = folder / "waitzipfolder";

    const auto onZipped = [archive, staging, callBack = std::move(onUnZipCallBack)](bool zipped) {
        Note(zipped ? "== 压缩成功" : "== 压缩失败");
        Discard(staging);
        std::error_code error;
        if (!zipped || fs::file_size(archive, error) > kMostBytes || error) return Answer(callBack, false);
        TestZipFile(archive, callBack);
    };
    const fs::path source = isLog ? DataFolder() / "kestrin" / "CrashLog" : config->dataPath;
    if (!Attempt([&] { Stage(source, staging); })) return onZipped(false);
    ZipHelper::AsyncZip(staging, archive, onZipped);
}

void TestZipFile(const fs::path& zipPath, Callback callBack) {
    Note("== 开始测试解压");
    const fs::path folder = CosConst::path() / "testzip";
    if (!Discard(folder)) return Answer(callBack, false);
    ZipHelper::AsyncUnZip(zipPath, folder, [zipPath, folder, callBack](bool unpacked, const std::string&) {
        if (unpacked) Note("==测试解压完成!:" + zipPath.string());
        Discard(folder);
        Answer(callBack, unpacked);
    });
}

void UnZipData(Callback onUnZipCallBack, bool moveData) {
    const fs::path archive = CosConst::downlocalDir() / CosConst::localFileName;
    const fs::path folder = CosConst::downlocalDir() / "temp";
    if (!Discard(folder)) return Answer(onUnZipCallBack, false);
    ZipHelper::AsyncUnZip(archive, folder, [=](bool unpacked, const std::string& message) {
        if (!unpacked) {
            CosAnalytics::CosExc("UnZipData", message);
            return Answer(onUnZipCallBack, false);
        }
        Note("==解压完成!:" + archive.string());
        if (!moveData) return Answer(onUnZipCallBack, true);
        const bool restored = Attempt([&] { Restore(folder); });
        Discard(folder);
        Answer(onUnZipCallBack, restored);
    });
}

}  // namespace lantern::CosZipUtil

#pragma once

#include <filesystem>
#include <string>

#include "identity/cloud/cloud_settings.h"

namespace lantern {

// The regions of the store, and the cloud client's folders below the data folder.
namespace CosConst {

inline constexpr const char* kMainlandRegion = "ap-chengdu";
inline constexpr const char* kHongKongRegion = "ap-hongkong";

inline constexpr const char* localFileName = "cosdata.zip";
inline constexpr const char* putdataFileName = "putdata.zip";
inline constexpr const char* putlogFileName = "putlog.zip";

std::filesystem::path path();
std::filesystem::path downlocalDir();
std::filesystem::path putdataPath();
std::filesystem::path putlogPath();

}  // namespace CosConst

// Where a project keeps its records.
struct CosArgsConfig {
    std::string region;
    std::string bucket;
    std::string url;  // of the credential service
    std::string projectName;
    std::filesystem::path dataPath;  // the folder that a backup packs
};

// All that one cloud operation needs. It holds a credential, so it is never logged whole.
struct CosArgs {
    enum class Type { Data, CrashLog, User };

    // The folder of the store that the credential is asked for.
    std::string GetAccessPath() const;

    // What the credential service answers with.
    static void JsonFields(auto& self, auto field) {
        field("secretid", self.secretid);
        field("secretkey", self.secretkey);
        field("token", self.token);
        field("expire_time", self.expire_time);
        field("err_code", self.err_code);
    }

    Type type = Type::Data;
    std::string unionID;  // whose record it is
    std::string region = CosConst::kMainlandRegion;
    std::string bucket = CloudSettings::Setting().main.bucket;
    std::string url;  // of the credential service; empty for the main one
    std::string projectName;
    bool showLoading = true;

    std::filesystem::path savePathDir;  // of a download; empty for the defaults of CosConst
    std::string savedFileName;
    std::filesystem::path updateFilePath;  // what an upload reads
    std::string cosPath;                   // the object's key

    std::string secretid;
    std::string secretkey;
    std::string token;
    int start_time = 0;
    int expire_time = 0;
    std::string otherStr;  // the whole of the credential reply
    std::string err_msg;
    int err_code = 0;
};

}  // namespace lantern

#include "identity/cloud/cos_args.h"

#include "core/log.h"
#include "engine/application.h"
#include "engine/application_setup.h"

namespace lantern {

std::filesystem::path CosConst::path() {
    return App().Setup().dataDir / "cos_temp";
}

std::filesystem::path CosConst::downlocalDir() {
    return path() / "get";
}

std::filesystem::path CosConst::putdataPath() {
    return path() / "put";
}

std::filesystem::path CosConst::putlogPath() {
    return path() / "putlog";
}

std::string CosArgs::GetAccessPath() const {
    if (type == Type::User) return "user";
    if (unionID.empty()) {
        Log::e("用户唯一标识为空");
        return "";
    }
    if (bucket.find("ambrel") != bucket.npos) return unionID;
    return projectName + (type == Type::Data ? "/data/" : "/crashlog/") + unionID;
}

}  // namespace lantern

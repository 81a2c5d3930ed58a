#include "identity/cloud/cos_transfers.h"

#include <fmt/core.h>

#include "core/helpers/text.h"
#include "core/log.h"
#include "core/storage/file_util.h"
#include "core/storage/user_data.h"
#include "identity/cloud/cos_feedback.h"
#include "identity/cloud/cos_mgr.h"
#include "identity/cloud/cos_token.h"
#include "sdk/tools.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;
using Kestrin::Core::FileUtil;
using Kestrin::Core::UserData;

constexpr const char* kNoToken = "GetToken fail";
constexpr const char* kNoUploadFile = "CosPutData Data is NULL";

StoreClient Connect(const CosArgs& args) {
    CosTips::Instance().ShowLoading("3", args.showLoading);
    return CosMgr::GetStoreClient(args);
}

void LogSuccess(const char* request, const StoreReply& reply) {
    Log::i(fmt::format("Async {} OK", request), fmt::format("HTTP {}", reply.status));
}

CosRet ReportFailure(const StoreReply& reply, void (*log)(std::string_view, std::string_view), const std::string& label,
                     const char* analyticsKey) {
    const bool answered = reply.status != 0;
    const std::string text =
        fmt::format("code:{0}  msg:{1}", answered ? reply.errorCode : std::to_string(reply.clientError), reply.message);
    log(label + (answered ? " Error serverEx" : " Error clientEx"), text);
    CosAnalytics::CosExc(analyticsKey, text);
    return {answered ? reply.status : reply.clientError, reply.message};
}

CosRet KeepDownload(CosArgs::Type type, const fs::path& target, const std::string& bytes) {
    if (type == CosArgs::Type::User && !UserData::Parse(bytes)) return {-1, "The download is not an identity record"};
    if (const auto error = WriteFileAtomically(target, bytes, FileAccess::OwnerOnly)) return {-1, error.message()};
    Log::i("下载数据成功");
    return {};
}

}  // namespace

StoreClient::Progress LogTransferProgress(const char* tag) {
    return [tag](double percent) { Log::i(tag, "progress = " + ToUpToTwoDecimals(percent) + "%"); };
}

void CosGetData::GetData(CosArgs args, CosRet::Callback getAction) {
    if (!getAction) getAction = [](const CosRet&) {};
    CosToken::GetToken(std::move(args), "", [getAction](const std::optional<CosArgs>& granted) {
        if (!granted) return getAction({-1, kNoToken});
        const StoreClient client = Connect(*granted);
        const fs::path target = (granted->savePathDir.empty() ? CosConst::downlocalDir() : granted->savePathDir) /
                                (granted->savedFileName.empty() ? CosConst::localFileName : granted->savedFileName);
        Log::i("开始下载数据:" + granted->bucket + "," + granted->cosPath);
        Log::i(target.string());

        const auto done = [getAction, target, type = granted->type](const StoreReply& reply) {
            if (!reply.Succeeded()) return getAction(ReportFailure(reply, Log::i, "GetData", "CosGet"));
            LogSuccess("GetObject", reply);
            getAction(KeepDownload(type, target, reply.body));
        };
        client.GetObject(granted->bucket, granted->cosPath, LogTransferProgress("CosGetData"), done);
    });
}

void CosHeadData::Head(CosArgs args, CosHeadRet::Callback headAction) {
    if (!headAction) headAction = [](const CosHeadRet&) {};
    CosToken::GetToken(std::move(args), "", [headAction](const std::optional<CosArgs>& granted) {
        if (!granted) return headAction({0, -1});
        Log::i("开始查询数据");
        Connect(*granted).HeadObject(granted->bucket, granted->cosPath, [headAction](const StoreReply& reply) {
            if (reply.Succeeded()) {
                LogSuccess("HeadObject", reply);
                return headAction({});
            }
            if (reply.status == CosHeadRet::kNotFound) {
                Log::i("未查询到数据");
            } else {
                ReportFailure(reply, Log::e, "Head", "CosHead");
            }
            headAction({reply.status, reply.clientError});
        });
    });
}

void CosPutData::PutObject(CosArgs args, CosRet::Callback putAction) {
    if (!putAction) putAction = [](const CosRet&) {};
    if (std::error_code ignored; args.type == CosArgs::Type::User && !fs::exists(args.updateFilePath, ignored)) {
        UserData::GetData().SetTkId(K_SDK::Tools::GetTkID());
    }
    CosToken::GetToken(std::move(args), "put", [putAction](const std::optional<CosArgs>& granted) {
        if (!granted) return putAction({-1, kNoToken});
        const StoreClient client = Connect(*granted);
        auto bytes = FileUtil::ReadFileByPathToByte(granted->updateFilePath);
        if (!bytes) {
            Log::e(kNoUploadFile);
            return putAction({-1, kNoUploadFile});
        }
        Log::i("开始上传数据:" + granted->bucket + "," + granted->cosPath + "," + granted->updateFilePath.string());

        const auto done = [putAction](const StoreReply& reply) {
            if (!reply.Succeeded()) return putAction(ReportFailure(reply, Log::e, "CosPutData", "CosPut"));
            LogSuccess("PutObject", reply);
            Log::i("上传数据成功");
            putAction({});
        };
        client.PutObject(granted->bucket, granted->cosPath, std::move(*bytes), LogTransferProgress("CosPutData"), done);
    });
}

}  // namespace lantern

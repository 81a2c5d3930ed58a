#include "identity/cloud/cos_token.h"

#include <fmt/core.h>

#include "core/build_setting.h"
#include "core/crypto/aes.h"
#include "core/http/http_client.h"
#include "core/log.h"
#include "core/storage/json_util.h"
#include "identity/cloud/cos_feedback.h"
#include "identity/cloud/cos_time.h"
#include "sdk/tools.h"

namespace lantern::CosToken {
namespace {

using namespace Kestrin::Core;

constexpr const char* kTag = "CosToken";

// The body of a request for a credential.
struct COSPostData {
    static void JsonFields(auto& self, auto field) {
        field("action", self.action);
        field("credential", self.credential);
    }

    std::string action;
    std::string credential;
};

bool LeadsToAnotherRecord(const std::string& unionID) {
    return unionID.find_first_of("/\\") != unionID.npos || unionID.find("..") != unionID.npos;
}

std::optional<CosArgs> ReadCredential(const HttpRet& ret) {
    if (!ret.isOk()) Log::w(kTag, "tmpkey fail");
    auto reply = ret.isOk() ? JsonUtil::FromJson<CosArgs>(ret.text()) : std::nullopt;
    if (reply && reply->err_code <= 0 && !reply->secretid.empty() && !reply->secretkey.empty()) return reply;
    Log::w(fmt::format("换取临时密钥失败! error:{0}{1}", ret.msg, reply ? std::to_string(reply->err_code) : ""));
    CosAnalytics::CosExc("CosPostToken", ret.msg);
    return std::nullopt;
}

void NameObject(CosArgs& args, const std::string& accessPath) {
    switch (args.type) {
        case CosArgs::Type::Data:
            args.cosPath = accessPath + "/clouddata.zip";
            args.updateFilePath = CosConst::putdataPath() / CosConst::putdataFileName;
            break;
        case CosArgs::Type::CrashLog:
            args.cosPath = accessPath + "/logdata" + K_SDK::Tools::GetStringTime("yyyyMMddHHmmss") + ".zip";
            args.updateFilePath = CosConst::putlogPath() / CosConst::putlogFileName;
            break;
        case CosArgs::Type::User: args.cosPath = accessPath + "/" + args.unionID + ".txt"; break;
    }
}

void PostMsg(std::int64_t time, CosArgs args, const std::string& action, const Callback& onAction) {
    const CloudSettings& settings = CloudSettings::Setting();
    const std::string accessPath = args.GetAccessPath();
    COSPostData request{action};
    try {
        request.credential = Aes::Encrypt(fmt::format("{}:{}:{}", settings.credentialTag, time, accessPath),
                                          BuildSetting::IdentityFileKey(), CipherMode::ECB);
    } catch (const std::invalid_argument&) {
        Log::w(kTag, "The setting identityFileKey is not a key");
        return onAction(std::nullopt);
    }
    CosTips::Instance().ShowLoading("2", args.showLoading);
    Log::i("开始换取临时密钥");
    const std::string url = args.url.empty() ? settings.main.CredentialAddress() : args.url;
    HttpClient::Post(url, JsonUtil::ToJson(request), [args, accessPath, onAction](const HttpRet& ret) mutable {
        const auto reply = ReadCredential(ret);
        if (!reply) return onAction(std::nullopt);
        args.secretid = reply->secretid;
        args.secretkey = reply->secretkey;
        args.token = reply->token;
        args.expire_time = reply->expire_time;
        args.otherStr = ret.text();
        NameObject(args, accessPath);
        Log::i("换取临时密钥成功!");
        onAction(args);
    });
}

}  // namespace

void GetToken(CosArgs args, std::string_view cosBytesType, Callback onAction) {
    if (LeadsToAnotherRecord(args.unionID)) {
        Log::w(kTag, "A user id must hold no separator and no \"..\"");
        return onAction(std::nullopt);
    }
    CosTips::Instance().ShowLoading("1", args.showLoading);
    Log::i("开始获取服务器时间");
    const std::string action = cosBytesType == "put" ? "put" : "get";
    const auto onTime = [args, action, onAction = std::move(onAction)](std::int64_t time) {
        if (time > 0) return PostMsg(time, args, action, onAction);
        Log::w("服务器时间获取失败!");
        onAction(std::nullopt);
    };
    if (args.type == CosArgs::Type::User && K_SDK::Tools::IsGetServerTime())
        return onTime(K_SDK::Tools::GetServerTime());
    CosTime::GetTime(args.region, onTime);
}

}  // namespace lantern::CosToken

#include "identity/real_name_client.h"

#include "core/crypto/aes.h"
#include "core/crypto/digest.h"
#include "core/helpers/text.h"
#include "core/http/http_client.h"
#include "core/log.h"
#include "core/storage/json_util.h"
#include "engine/application.h"
#include "engine/base/time.h"
#include "engine/base/utf8.h"
#include "identity/id_number.h"
#include "sdk/native/native_loading_dialog.h"
#include "sdk/tools.h"

namespace lantern::Kestrin::Authentication {
namespace {

using Core::HttpClient;
using Core::HttpRet;
using Json = nlohmann::ordered_json;

constexpr const char* kRequestFailed = "实名认证接口 请求错误";

struct ClientState {
    ServiceCredentials credentials;
    bool isTest = false;
};

void Note(const std::string& message) {
    Log::i("[实名认证]===" + message);
}

std::string Address(const std::string& normal, const char* testPath, const std::string& testCode) {
    if (!Authentication::IsTest() || testCode.empty()) return normal;
    return IdentitySettings::Setting().relayTestUrl + testPath + EscapeUrl(testCode);
}

// `parameters` are signed first, and travel in the address.
HttpHeaders SignedHeaders(HttpHeaders parameters, std::string_view body) {
    const ServiceCredentials& credentials = Authentication::Credentials();
    HttpHeaders headers{{"Content-Type", "application/json;charset=utf-8"},
                        {"appId", credentials.appID},
                        {"bizId", credentials.bizId},
                        {"timestamps", std::to_string(K_SDK::Tools::GetNowTimeStamp()) + "123"}};
    parameters.insert(parameters.end(), headers.begin(), headers.end());
    headers.emplace_back("sign", Authentication::sign(parameters, body));
    return headers;
}

void PostEncrypted(const std::string& url, const Json& payload, const HttpClient::Callback& callBack) {
    std::string body;
    try {
        const std::string& key = Authentication::Credentials().secretKey;
        body = Core::JsonUtil::ToJson(Json{{"data", Core::AesGcm::Encrypt(Core::JsonUtil::ToJson(payload), key)}});
    } catch (const std::exception&) {
        Note("The request cannot be encrypted: is the secret key set?");
        return callBack({});
    }
    HttpClient::Post(url, body, callBack, SignedHeaders({}, body));
}

HttpClient::Callback Answering(Authentication::Callback callAction, const char* failureLine) {
    return [callAction = std::move(callAction), failureLine](const HttpRet& ret) {
        Note(ret.isOk() ? ret.text() : failureLine);
        if (!callAction) return;
        callAction(ret.isOk() ? Authentication::GetResult(ret.text())
                              : Authentication::ResponseData{.errmsg = kRequestFailed});
    };
}

// Null for anything but an object that has it.
const Json& MemberOf(const Json& object, const char* name) {
    static const Json kAbsent;
    const auto found = object.find(name);
    return found == object.end() ? kAbsent : *found;
}

std::string TextOf(const Json& value) {
    return value.is_null() ? "" : value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

void Authentication::GetIdCard(const std::string& name, const std::string& cardID, const std::string& ai,
                               Callback callAction, const std::string& testCode) {
    if (name.empty() || DecodeUtf8(cardID).size() != IdNumber::kLength) {
        if (callAction) callAction({.errcode = ResponseData::kBadInput, .errmsg = "姓名或身份证号不正确"});
        return;
    }
    if (!InitConfig()) return;
    const std::string url = Address(IdentitySettings::Setting().relayCheckUrl + "/idcard/authentication/check",
                                    "/test/authentication/check/", testCode);
    NativeLoadingDialog::ShowLoading();
    PostEncrypted(url, {{"name", name}, {"idNum", cardID}, {"ai", ai}},
                  Answering(std::move(callAction), kRequestFailed));
}

void Authentication::QueryIdCard(const std::string& ai, Callback callAction, const std::string& testCode) {
    if (!InitConfig()) return;
    const std::string url = Address(IdentitySettings::Setting().relayQueryUrl + "/idcard/authentication/query",
                                    "/test/authentication/query/", testCode) +
                            "?ai=" + EscapeUrl(ai);
    Note("Get:" + url);
    HttpClient::Get(url, Answering(std::move(callAction), "实名认证结果查询接口 请求错误"),
                    SignedHeaders({{"ai", ai}}, ""));
}

void Authentication::Loginout(const std::string& ai, const std::string& pi, int bt, const std::string& testCode) {
    if (!InitConfig()) return;
    const IdentitySettings& settings = IdentitySettings::Setting();
    Json report{{"no", 1}, {"si", K_SDK::Tools::md5(settings.reportSalt + ai)}, {"bt", bt}, {"ot", GetTimeStamp()}};
    if (IsTest()) report["di"] = settings.testDeviceId;
    report["ct"] = IsTest() ? 2 : 0;
    report["pi"] = pi;

    const std::string url =
        Address(settings.relayQueryUrl + "/behavior/collection/loginout", "/test/collection/loginout/", testCode);
    Note("Post:" + url);
    PostEncrypted(url, {{"collections", Json::array({report})}}, Answering({}, kRequestFailed));
}

ServiceCredentials& Authentication::Credentials() {
    return App().Slot<ClientState>().credentials;
}

bool Authentication::IsTest() {
    return App().Slot<ClientState>().isTest;
}

bool Authentication::InitConfig() {
    const AuthenticationAsset* asset = AuthenticationAsset::GetConfig();
    if (!asset) return false;
    if (asset->isTest) {
        App().Slot<ClientState>() = {asset->test, true};
        Note("当前为测试模式, 请在AuthenticationAsset中取消选择测试");
    } else if (!Credentials().IsComplete()) {
        Credentials() = asset->normal;
    }
    return true;
}

Authentication::ResponseData Authentication::GetResult(const std::string& text) {
    const Json reply = Core::JsonUtil::TryParse(text);
    ResponseData data{.errmsg = text};
    data.errcode = TryParseWhole<int>(TextOf(MemberOf(reply, "errcode"))).value_or(data.errcode);
    if (data.errcode != 0) return data;

    const Json& result = MemberOf(MemberOf(reply, "data"), "result");
    data.pi = TextOf(MemberOf(result, "pi"));
    data.status = TryParseWhole<int>(TextOf(MemberOf(result, "status"))).value_or(data.status);
    return data;
}

std::string Authentication::sign(const HttpHeaders& table, std::string_view body) {
    std::string text = Credentials().secretKey;
    for (const auto& [key, value] : table) {
        if (key != "sign" && key != "Content-Type") text += key + value;
    }
    return SHA256(text.append(body));
}

std::string Authentication::SHA256(std::string_view text) {
    return Core::Sha256Hex(text);
}

std::int64_t Authentication::GetTimeStamp() {
    return Time::UnixSeconds();
}

}  // namespace lantern::Kestrin::Authentication

#include "core/http/http_client.h"

#include <fmt/core.h>

#include "core/log.h"
#include "engine/net/web_request.h"
#include "engine/scene/node.h"

namespace lantern::Kestrin::Core {
namespace {

constexpr int kAttempts = 2;
constexpr int kDefaultTimeout = 15;
constexpr int kPostTimeout = 30;

HttpHeaders OrJsonHeaders(const HttpClient::Headers& given) {
    return given.value_or(
        HttpHeaders{{"Content-Type", "application/json;charset=utf-8"}, {"Accept", "application/json"}});
}

HttpHeaders OrContentType(const HttpClient::Headers& given, const char* type) {
    return given.value_or(HttpHeaders{{"Content-Type", type}});
}

std::string FailureLine(HttpMethod method, const HttpRet& ret) {
    const char* opening = "IGet]==";
    if (method == HttpMethod::Post) opening = "IPost]=";
    if (method == HttpMethod::Put) opening = "IPut]==";
    if (method == HttpMethod::Head) opening = "IHead]==";
    const char* label = method == HttpMethod::Head ? " msg" : "error";
    return fmt::format("==[EngineWebRequest {}[{}] errorCode:{} {}:{}", opening, ret.url, ret.code, label, ret.msg);
}

}  // namespace

void HttpClient::Get(std::string url, Callback callBack, Headers headers) {
    Get(std::move(url), kDefaultTimeout, std::move(callBack), std::move(headers));
}

void HttpClient::Get(std::string url, int timeout, Callback callBack, Headers headers) {
    Create(ReqType::Get, std::move(url), {}, timeout, OrJsonHeaders(headers), std::move(callBack));
}

void HttpClient::Post(std::string url, std::string postData, Callback callBack, Headers headers) {
    Create(ReqType::Post, std::move(url), std::move(postData), kPostTimeout, OrContentType(headers, "application/json"),
           std::move(callBack));
}

void HttpClient::Post(std::string url, const WebForm& form, Callback callBack, Headers headers) {
    Post(std::move(url), form.Encoded(), std::move(callBack),
         OrContentType(headers, "application/x-www-form-urlencoded"));
}

void HttpClient::Put(std::string url, std::string bodyData, Callback callBack, Headers headers) {
    Create(ReqType::Put, std::move(url), std::move(bodyData), kDefaultTimeout, OrJsonHeaders(headers),
           std::move(callBack));
}

void HttpClient::Head(std::string url, Callback callBack, Headers headers) {
    Create(ReqType::Head, std::move(url), {}, kDefaultTimeout, OrJsonHeaders(headers), std::move(callBack));
}

void HttpClient::Create(ReqType type, std::string url, std::string body, int timeout, HttpHeaders headers,
                        Callback callBack) {
    auto& client = Node::Create("HttpClient").AddComponent<HttpClient>();
    client.m_Query = {.url = std::move(url),
                      .method = type,
                      .headers = std::move(headers),
                      .body = std::move(body),
                      .timeoutSeconds = static_cast<float>(timeout)};
    client.m_CallBack = std::move(callBack);
}

Routine HttpClient::Run() {
    for (int attempt = 1;; ++attempt) {
        WebRequest request(m_Query);
        co_await request.SendAndWait();
        if (!request.Failed() || attempt == kAttempts) co_return Report(request);
    }
}

void HttpClient::Report(const WebRequest& request) {
    const HttpReply& reply = request.Reply();
    const HttpRet ret{.code = reply.status,
                      .msg = reply.error,
                      .url = m_Query.url,
                      .downloadHandler = request.Failed() ? std::nullopt : std::optional(reply.body),
                      .engineWebRequest = &request};
    if (request.Failed()) Log::w(FailureLine(m_Query.method, ret));
    GetNode().Destroy();
    if (m_CallBack) m_CallBack(ret);
}

}  // namespace lantern::Kestrin::Core

#include "identity/cloud/store_client.h"

#include <pugixml.hpp>

#include "core/crypto/digest.h"
#include "core/timers/delay_call_action.h"
#include "engine/net/web_request.h"

namespace lantern {
namespace {

std::string Replaced(std::string text, std::string_view mark, std::string_view value) {
    for (std::size_t at = text.find(mark); at != text.npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
    return text;
}

StoreReply Interpret(const HttpReply& http) {
    StoreReply reply{.status = http.status, .clientError = http.networkError, .message = http.error};
    if (reply.Succeeded()) {
        reply.body = http.body;
    } else if (pugi::xml_document document;
               http.status != 0 && document.load_buffer(http.body.data(), http.body.size())) {
        // The rest of an error document may quote the request, token and all.
        reply.errorCode = document.child("Error").child_value("Code");
        reply.message = document.child("Error").child("Message").text().as_string(http.error.c_str());
    }
    return reply;
}

Routine Exchange(HttpQuery query, StoreClient::Progress progress, StoreClient::Callback done) {
    WebRequest request(std::move(query));
    request.Send();
    for (std::int64_t reported = 0; !request.IsDone();) {
        co_await NextFrame();
        const TransferProgress moved =
            request.Query().method == HttpMethod::Put ? request.Uploaded() : request.Downloaded();
        if (progress && moved.total > 0 && std::exchange(reported, moved.completed) != moved.completed) {
            progress(100.0 * static_cast<double>(moved.completed) / static_cast<double>(moved.total));
        }
    }
    done(Interpret(request.Reply()));
}

void Send(HttpQuery query, StoreClient::Progress progress, StoreClient::Callback done) {
    K_SDK::DelayCallAction::Instance()->StartRoutine(Exchange(std::move(query), std::move(progress), std::move(done)));
}

}  // namespace

void StoreClient::HeadObject(const std::string& bucket, const std::string& key, Callback done) const {
    Send(Query(HttpMethod::Head, bucket, key), nullptr, std::move(done));
}

void StoreClient::GetObject(const std::string& bucket, const std::string& key, Progress progress, Callback done) const {
    Send(Query(HttpMethod::Get, bucket, key), std::move(progress), std::move(done));
}

void StoreClient::PutObject(const std::string& bucket, const std::string& key, std::string bytes, Progress progress,
                            Callback done) const {
    Send(Query(HttpMethod::Put, bucket, key, std::move(bytes)), std::move(progress), std::move(done));
}

HttpQuery StoreClient::Query(HttpMethod method, const std::string& bucket, const std::string& key,
                             std::string body) const {
    std::string address = Replaced(Replaced(m_Config.endpoint, "{bucket}", bucket), "{region}", m_Config.region);
    // With no endpoint the address stays malformed, or the key's first part would be taken for a host.
    if (!address.empty() && address.find("://") == address.npos) address = "https://" + address;

    HttpHeaders headers{{"x-amz-content-sha256", Kestrin::Core::Sha256Hex(body)}};
    if (!m_Config.token.empty()) headers.emplace_back("x-amz-security-token", m_Config.token);
    if (method == HttpMethod::Put) headers.emplace_back("Content-Type", "application/octet-stream");
    return {.url = address + "/" + Replaced(EscapeUrl(key), "%2F", "/"),
            .method = method,
            .headers = std::move(headers),
            .body = std::move(body),
            .timeoutSeconds = m_Config.timeoutSeconds,
            .signing = RequestSigning{"aws:amz:" + m_Config.region + ":s3", m_Config.secretId, m_Config.secretKey}};
}

}  // namespace lantern

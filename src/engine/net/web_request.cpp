/*
 * Gives the main thread a handle on one Transfer, which Network carries out. Sending passes on a
 * shared pointer, and the other methods then read progress, completion and reply from that same
 * object.
 */
#include "engine/net/web_request.h"

#include <curl/curl.h>

#include "engine/net/network.h"

namespace lantern {

WebRequest::WebRequest(HttpQuery query) : m_Transfer(std::make_shared<Transfer>()) {
    m_Transfer->query = std::move(query);
}

const HttpQuery& WebRequest::Query() const {
    return m_Transfer->query;
}

void WebRequest::Send() {
    if (!std::exchange(m_Sent, true)) Network::Instance().Start(m_Transfer);
}

// The routine uses this request until it ends, so the request must outlive it.
Routine WebRequest::SendAndWait() {
    Send();
    co_await Until([this] { return IsDone(); });
}

void WebRequest::Abort() {
    // Does nothing before sending or after the end, so the destructor can call it in any state.
    if (m_Sent && !IsDone()) Network::Instance().Abort(*m_Transfer);
}

bool WebRequest::IsDone() const {
    return m_Transfer->done;
}

const HttpReply& WebRequest::Reply() const {
    return m_Transfer->reply;
}

std::string WebRequest::ResponseHeader(const std::string& name) const {
    for (const auto& [given, value] : Reply().headers) {
        if (curl_strequal(given.c_str(), name.c_str())) return value;
    }
    return {};
}

TransferProgress WebRequest::Downloaded() const {
    return {m_Transfer->download.completed, m_Transfer->download.total};
}

TransferProgress WebRequest::Uploaded() const {
    return {m_Transfer->upload.completed, m_Transfer->upload.total};
}

}  // namespace lantern

#pragma once

#include <memory>
#include <string>

#include "engine/net/http_message.h"
#include "engine/routines/routine.h"

namespace lantern {

struct Transfer;

// One web request, sent once. Its reply appears between two frames; destroying it aborts it. Main thread only.
//
//     WebRequest request({.url = address, .timeoutSeconds = 15});
//     co_await request.SendAndWait();
//     if (!request.Failed()) Use(request.Reply().body);
class WebRequest {
public:
    explicit WebRequest(HttpQuery query);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest() { Abort(); }

    const HttpQuery& Query() const;

    void Send();
    Routine SendAndWait();
    // Ends a request that is under way, as a network error.
    void Abort();

    bool IsDone() const;
    // Empty until it is done.
    const HttpReply& Reply() const;
    // No connection, an unknown host, an untrusted certificate, a time-out.
    bool IsNetworkError() const { return Reply().networkError != 0; }
    // That, or a status of 400 or more.
    bool Failed() const { return !Reply().error.empty(); }
    // Whatever the case of its name; empty when the reply has none.
    std::string ResponseHeader(const std::string& name) const;

    TransferProgress Downloaded() const;
    TransferProgress Uploaded() const;

private:
    std::shared_ptr<Transfer> m_Transfer;
    bool m_Sent = false;
};

}  // namespace lantern

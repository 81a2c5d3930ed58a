#include "core/http/http_request_manager.h"

#include <stdexcept>

#include "core/boot_object.h"
#include "core/crypto/encoding.h"
#include "core/log.h"
#include "engine/base/time.h"
#include "engine/net/web_request.h"

namespace lantern {
namespace {

constexpr double kTimeoutSeconds = 10;
constexpr double kPauseSeconds = 3;

// Why no record came of the request; empty when one did.
std::string Receive(const WebRequest& request, const std::function<bool(const std::string&)>& accept) {
    if (!request.IsDone()) return "OverTime!";
    if (request.Failed()) return request.Reply().error;
    std::string json;
    try {
        json = Kestrin::Core::FromBase64(request.Reply().body);
    } catch (const std::invalid_argument&) {
        return "the reply is not Base64";
    }
    Log::i("Receive:" + json);
    return accept(json) ? "" : "the reply is not the expected JSON";
}

}  // namespace

HttpRequestManager& HttpRequestManager::Instance() {
    return BootObject::Hosted<HttpRequestManager>();
}

Routine HttpRequestManager::Fetch(std::string url, std::function<bool(const std::string&)> accept, Action onFailure,
                                  bool repeat) {
    for (;;) {
        WebRequest request({.url = url});
        request.Send();
        const double deadline = Time::Now() + kTimeoutSeconds;
        while (!request.IsDone() && Time::Now() <= deadline) co_await NextFrame();

        const std::string error = Receive(request, accept);
        if (error.empty()) co_return;
        request.Abort();
        Log::e("Request Server Failled : " + error);
        onFailure();
        if (!repeat) co_return;
        co_await RealSeconds(kPauseSeconds);
    }
}

}  // namespace lantern

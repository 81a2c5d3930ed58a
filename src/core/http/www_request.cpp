#include "core/http/www_request.h"

#include "core/log.h"
#include "engine/net/web_request.h"
#include "engine/scene/node.h"

namespace lantern {

void WWWRequest::Start() {
    GetNode().KeepAcrossSceneLoads();
}

Routine WWWRequest::IRequest(std::string url, std::function<void(const std::string&)> onReadResult) {
    if (url.empty()) {
        Log::i("未配置获取信息的URL");
        co_return;
    }
    WebRequest request({.url = url});
    co_await request.SendAndWait();
    m_Failed = request.Failed();
    if (onReadResult) onReadResult(request.Reply().body);
    if (request.Failed()) Log::w("Version update request warning : www " + request.Reply().error);
}

}  // namespace lantern

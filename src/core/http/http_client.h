#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/net/http_message.h"
#include "engine/scene/component.h"

namespace lantern {
class WebRequest;
}

namespace lantern::Kestrin::Core {

// The result of an HttpClient request.
struct HttpRet {
    int code = 0;     // the HTTP status; 0 when no answer came
    std::string msg;  // the error; empty on success
    std::string url;
    std::optional<std::string> downloadHandler;    // the body, on success only
    const WebRequest* engineWebRequest = nullptr;  // good only while the callback runs

    bool isOk() const { return code >= 200 && code <= 299; }
    std::string text() const { return downloadHandler.value_or(""); }
};

// One web request on an object of its own. It is tried twice at most, reports once, and then destroys the object; a
// scene load drops it without a word. Headers that are given are sent in place of the JSON or form defaults.
class HttpClient : public Component {
public:
    using ReqType = HttpMethod;
    using Callback = std::function<void(const HttpRet&)>;
    using Headers = std::optional<HttpHeaders>;

    static void Get(std::string url, Callback callBack, Headers headers = {});
    static void Get(std::string url, int timeout, Callback callBack, Headers headers = {});
    static void Post(std::string url, std::string postData, Callback callBack, Headers headers = {});
    static void Post(std::string url, const WebForm& form, Callback callBack, Headers headers = {});
    static void Put(std::string url, std::string bodyData, Callback callBack, Headers headers = {});
    static void Head(std::string url, Callback callBack, Headers headers = {});

    const HttpQuery& Query() const { return m_Query; }

    void Start() override { StartRoutine(Run()); }

private:
    static void Create(ReqType type, std::string url, std::string body, int timeout, HttpHeaders headers,
                       Callback callBack);

    Routine Run();
    void Report(const WebRequest& request);

    HttpQuery m_Query;
    Callback m_CallBack;
};

}  // namespace lantern::Kestrin::Core

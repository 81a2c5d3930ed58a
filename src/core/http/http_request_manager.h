#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/storage/json_util.h"
#include "engine/scene/component.h"

namespace lantern {

// Fetches records that a server sends as JSON wrapped in Base64.
class HttpRequestManager : public Component {
public:
    static HttpRequestManager& Instance();

    // A reply that cannot be decoded is a failure like any other. After each failure the callback gets a new T if
    // `FailedDefaultInit`, and the request is repeated after a pause, without end, if `FailedRequest`.
    template <class T>
    void Request(std::string URL, std::function<void(const T&)> FinishCallBack = {}, bool FailedDefaultInit = true,
                 bool FailedRequest = true) {
        const auto accept = [FinishCallBack](const std::string& json) {
            const std::optional<T> record = Kestrin::Core::JsonUtil::FromJson<T>(json);
            if (record && FinishCallBack) FinishCallBack(*record);
            return record.has_value();
        };
        const auto onFailure = [FinishCallBack, FailedDefaultInit] {
            if (FailedDefaultInit && FinishCallBack) FinishCallBack(T());
        };
        StartRoutine(Fetch(std::move(URL), accept, onFailure, FailedRequest));
    }

private:
    static Routine Fetch(std::string url, std::function<bool(const std::string&)> accept, Action onFailure,
                         bool repeat);
};

}  // namespace lantern

#pragma once

#include <optional>
#include <string>

#include "core/storage/json_util.h"
#include "engine/base/platform_log.h"

namespace lantern::EngineExtensions {

// A deep copy through JSON, so only of what the record writes. Nothing when that fails.
template <class T>
std::optional<T> CloneObj(const T& cloneTarget) {
    using Kestrin::Core::JsonUtil;
    try {
        return JsonUtil::FromJson<T>(JsonUtil::ToJson(cloneTarget));
    } catch (const std::exception& failure) {
        PlatformLog::Error(std::string("Clone 失败 ") + failure.what());
        return std::nullopt;
    }
}

}  // namespace lantern::EngineExtensions

#include "core/storage/json_util.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/base/platform_log.h"

namespace lantern::Kestrin::Core {

std::string JsonUtil::NothingToWrite() {
    PlatformLog::Warning("--------JsonUtil.ToJson object is NULL--------");
    return {};
}

void JsonUtil::ThrowWriteFailure(std::string_view fileName, const std::exception& failure) {
    throw std::runtime_error(fmt::format("[{}]--对象转成json字符串 异常--{}", fileName, failure.what()));
}

void JsonUtil::ReportNothingToRead() {
    PlatformLog::Warning("--------JsonUtil.FormJson json string is NULL--------");
}

void JsonUtil::ReportReadFailure(std::string_view fileName, const std::exception& failure) {
    // A parse error ends by quoting the text, which may hold a player's name or a credential.
    const std::string_view reason = failure.what();
    PlatformLog::Info(fmt::format("{}-----json字符串序列化为对象 异常-----{}", fileName,
                                  reason.substr(0, reason.find("; last read"))));
}

}  // namespace lantern::Kestrin::Core

/*
 * Guards the JSON library and reports for the templates in the header. Parse measures the nesting
 * before the library builds a document, and TryParse turns failure into null. The remaining
 * functions write the log lines or throw the error for ToJson and FromJson.
 */
#include "core/storage/json_util.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/base/platform_log.h"

namespace lantern::Kestrin::Core {
namespace {

// 100 open brackets pass, the 101st is refused.
constexpr int kMostDepth = 100;

bool IsTooDeep(std::string_view json) {
    int depth = 0;
    bool inText = false;
    // Stops once the limit is passed, so later closing brackets cannot bring the depth back down.
    for (std::size_t at = 0; at < json.size() && depth <= kMostDepth; ++at) {
        const char character = json[at];
        // Skips the escaped character, so the \" in "a\"[" does not end the string and the bracket
        // is not counted.
        if (character == '\\') ++at;
        if (character == '"') inText = !inText;
        if (inText) continue;
        if (character == '[' || character == '{') ++depth;
        if (character == ']' || character == '}') --depth;
    }
    return depth > kMostDepth;
}

}  // namespace

nlohmann::ordered_json JsonUtil::Parse(std::string_view json) {
    if (IsTooDeep(json)) throw std::invalid_argument("the document is nested too deeply");
    return nlohmann::ordered_json::parse(json);
}

nlohmann::ordered_json JsonUtil::TryParse(std::string_view json) {
    try {
        return Parse(json);
    } catch (const std::exception&) {
        // A document that is just null gives the same result.
        return nullptr;
    }
}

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

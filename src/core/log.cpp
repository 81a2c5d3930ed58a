/*
 * Sends lines to the platform's log, warnings and errors unconditionally, information only when
 * forced, switched on or in a build where IsDB holds. The switch is stored in the preferences and
 * cached in an atomic, so that writing a line needs no look into the preferences and threads may
 * share it.
 */
#include "core/log.h"

#include <atomic>
#include <string>

#include <fmt/core.h>

#include "core/build_setting.h"
#include "engine/application.h"
#include "engine/base/platform_log.h"
#include "engine/io/preferences.h"

namespace lantern {
namespace {

using Kestrin::Core::BuildSetting;

constexpr const char* kSwitchKey = "ForceOpenLog";

struct LogSwitch {
    std::atomic<bool> forceOpenLog = false;
};

std::atomic<bool>& CachedSwitch() {
    return App().Slot<LogSwitch>().forceOpenLog;
}

std::string Tagged(std::string_view tag, std::string_view message) {
    return fmt::format("==[{0}]==:  {1}", tag, message);
}

}  // namespace

void Log::Init() {
    // Called for its side effect of filling the cache, which is false until then.
    ForceOpenLog();
    // Read now, so that a worker's first line does not have to.
    BuildSetting::Setting();
}

void Log::i(std::string_view message) {
    Inform(message, false);
}

void Log::i(std::string_view tag, std::string_view message) {
    i(Tagged(tag, message));
}

void Log::w(std::string_view message) {
    PlatformLog::Warning(message);
}

void Log::w(std::string_view tag, std::string_view message) {
    w(Tagged(tag, message));
}

void Log::e(std::string_view message) {
    PlatformLog::Error(message);
}

void Log::e(std::string_view tag, std::string_view message) {
    e(Tagged(tag, message));
}

void Log::report(std::string_view message) {
    if (BuildSetting::IsDB()) e(message);
}

bool Log::ForceOpenLog() {
    // Reads the preference afresh, updates the cache and returns the new state; a missing key
    // counts as off.
    return CachedSwitch() = Preferences::Instance().GetInt(kSwitchKey, 0) > 0;
}

void Log::SetForceOpenLog(bool value) {
    Preferences::Instance().SetInt(kSwitchKey, value ? 1 : 0);
    // The cache follows the preference, so the change holds from the next line on.
    CachedSwitch() = value;
}

void Log::Inform(std::string_view message, bool isForce) {
    if (isForce || CachedSwitch() || BuildSetting::IsDB()) PlatformLog::Info(message);
}

}  // namespace lantern

#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/ref.h"

namespace lantern {

enum class LogLevel { Info, Warning, Error, Exception };

using LogSink = std::function<void(LogLevel level, const std::string& message)>;

// The engine's log. Any thread may write. Lines go to the application's sink, or to standard error when there is no
// application or it has none.
namespace PlatformLog {

void Write(LogLevel level, std::string_view message);
inline void Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
inline void Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
inline void Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

// Hears every later line, on the main thread, until `owner` is destroyed or stops listening.
void Listen(const Object& owner, LogSink listener);
void StopListening(const Object& owner);

}  // namespace PlatformLog

// Runs game code for the engine: what it throws becomes a line in the log, and the frame goes on.
template <class Callback>
void RunLogged(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        PlatformLog::Write(LogLevel::Exception, error.what());
    }
}

}  // namespace lantern

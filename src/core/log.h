#pragma once

#include <concepts>
#include <string_view>

namespace lantern {

// What the game's code logs through. Warnings and errors are always written; information only in a developer build
// or while the stored switch is on. May be called from any thread.
class Log {
public:
    // Load hook: reads the stored switch before the first scene.
    static void Init();

    static void i(std::string_view message);
    // A template, so that a literal second argument means a tag and a message.
    static void i(std::string_view message, std::same_as<bool> auto isForce) { Inform(message, isForce); }
    static void i(std::string_view tag, std::string_view message);
    static void w(std::string_view message);
    static void w(std::string_view tag, std::string_view message);
    static void e(std::string_view message);
    static void e(std::string_view tag, std::string_view message);
    // An error in a developer build, nothing in any other.
    static void report(std::string_view message);

    static bool ForceOpenLog();
    static void SetForceOpenLog(bool value);

private:
    static void Inform(std::string_view message, bool isForce);
};

}  // namespace lantern

#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/platform_log.h"
#include "engine/scene/component.h"

namespace lantern {

// A console over the game that lists every log line since it woke. An error opens it.
class LogToScreen : public Component {
public:
    struct Log {
        std::string message;
        std::string stackTrace;
        LogLevel type;

        // As the list shows it.
        std::string Text() const { return type == LogLevel::Error ? message + '\n' + stackTrace : message; }
    };

    void Awake() override;
    void OnGUI() override;

    void HandleLog(std::string message, std::string stackTrace, LogLevel type);
    // The entries that the list shows.
    std::vector<const Log*> ShownLogs() const;

    bool m_DrawWindow = true;
    bool m_Collapse = false;  // hides a message that repeats the one before it

private:
    void DrawConsoleWindow(int windowID);
    void DrawLogsList();
    void DrawToolbar();

    std::deque<Log> m_Logs;  // a deque, as drawing the entries may itself log
    Vec2 m_ScrollPosition{0};
};

}  // namespace lantern

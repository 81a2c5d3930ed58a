/*
 * Keeps the platform's log lines and draws them in a GUI window over the game. Awake subscribes
 * HandleLog, which appends entries; OnGUI then draws the list and below it the toolbar, but only
 * while m_DrawWindow is set. The window's rectangle lives in an application slot, while the
 * entries and the scroll position belong to the component.
 */
#include "core/log_to_screen.h"

#include "engine/application.h"
#include "engine/base/screen.h"
#include "engine/gui/gui.h"

namespace lantern {
namespace {

constexpr int kWindowId = 1;

struct ConsoleState {
    Rect windowRect;
};

Color ColorOf(LogLevel type) {
    if (type == LogLevel::Info) return kWhite;
    return type == LogLevel::Warning ? Color{1, 1, 0} : Color{1, 0, 0};
}

// Large enough for a finger. The skin is shared, so every other GUI follows.
void EnlargeSkin(GuiSkin& skin) {
    skin.label.fontSize = 30;
    skin.button.fontSize = skin.toggle.fontSize = 40;
    skin.horizontalScrollbar.fixedHeight = skin.horizontalScrollbarThumb.fixedHeight = 50;
    skin.verticalScrollbar.fixedWidth = skin.verticalScrollbarThumb.fixedWidth = 50;
    skin.toggle.fixedWidth = 200;
}

}  // namespace

void LogToScreen::Awake() {
    // No stack trace comes with these lines, so the text of an Error entry ends in a bare line
    // break.
    PlatformLog::Listen(*this, [this](LogLevel level, const std::string& message) { HandleLog(message, "", level); });
    const Vec2i screen = Screen::PixelSize();
    App().Slot<ConsoleState>().windowRect = {Vec2(0), Vec2(screen.x, screen.y / 4)};
}

void LogToScreen::OnGUI() {
    // Comes before the early return, so the shared skin is enlarged even while the console is
    // closed.
    EnlargeSkin(Gui::Skin());
    if (!m_DrawWindow) return;
    Rect& windowRect = App().Slot<ConsoleState>().windowRect;
    windowRect = GuiLayout::Window(kWindowId, windowRect, "Console", [this] { DrawConsoleWindow(kWindowId); });
}

void LogToScreen::HandleLog(std::string message, std::string stackTrace, LogLevel type) {
    if (type == LogLevel::Error || type == LogLevel::Exception) m_DrawWindow = true;
    m_Logs.push_back({std::move(message), std::move(stackTrace), type});
}

std::vector<const LogToScreen::Log*> LogToScreen::ShownLogs() const {
    std::vector<const Log*> shown;
    for (const Log& log : m_Logs) {
        // Compares with the last entry shown, by message alone: A, A, B, A is listed as A, B, A,
        // and equal texts of different levels merge.
        if (!m_Collapse || shown.empty() || shown.back()->message != log.message) shown.push_back(&log);
    }
    return shown;
}

void LogToScreen::DrawConsoleWindow(int /*windowID*/) {
    DrawLogsList();
    DrawToolbar();
}

void LogToScreen::DrawLogsList() {
    m_ScrollPosition = GuiLayout::ScrollView(m_ScrollPosition, [this] {
        for (const Log* log : ShownLogs()) {
            Gui::Skin().label.textColor = ColorOf(log->type);
            GuiLayout::Label(log->Text());
        }
    });
}

void LogToScreen::DrawToolbar() {
    GuiLayout::Horizontal([this] {
        if (GuiLayout::Button({"Clear", "Clear the contents of the console."})) m_Logs.clear();
        if (GuiLayout::Button({"Close", "Hide Consolo."})) m_DrawWindow = false;
        m_Collapse = GuiLayout::Toggle(m_Collapse, {"Collapse", "Hide repeated messages."});
    });
}

}  // namespace lantern

/*
 * Starts and stops the application for a test, drives it by frames of fixed length and collects
 * its log. The log arrives through a sink in the setup, so it goes on across restarts, and the
 * error lines nobody took are reported when the test ends.
 */
#include "support/app_test.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "app/components.h"
#include "engine/scene/component_registry.h"
#include "platform/desktop/desktop_device.h"

namespace lantern {

AppTest::AppTest() {
    m_Setup.dataDir = m_DataDir.Path();
    m_Setup.seed = 1;
    m_Setup.logSink = [this](LogLevel level, const std::string& message) {
        // Lines may come from other threads, so both lists are touched only under the lock.
        const std::lock_guard lock(m_LogMutex);
        m_Lines.push_back(message);
        if (level >= LogLevel::Error) m_Errors.push_back(message);
    };
    Restart();
}

AppTest::~AppTest() {
    // The application quits first, so that errors from its shutdown are counted too.
    m_App.reset();
    for (const std::string& error : m_Errors) ADD_FAILURE() << "Unexpected error line: " << error;
}

void AppTest::Restart() {
    // The old application must be gone before the next is built; assignment alone would build the
    // new one first.
    m_App.reset();
    m_App = std::make_unique<Application>(m_Setup);
    RegisterAllComponents(ComponentRegistry::Instance());
    InstallDesktopDevice();
}

void AppTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) m_App->Frame(kStep);
}

void AppTest::RunSeconds(float seconds) {
    // Rounding matters because the quotient can fall just below a whole number, and cutting it off
    // would lose a frame.
    RunFrames(static_cast<int>(std::lround(seconds / kStep)));
}

bool AppTest::RunUntil(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    // The limit is in real time, however much game time the frames cover.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        RunFrames();
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

bool AppTest::Logged(const std::string& text) const {
    return std::ranges::any_of(LogLines(), [&](const std::string& line) { return line.find(text) != line.npos; });
}

std::vector<std::string> AppTest::LogLines() const {
    const std::lock_guard lock(m_LogMutex);
    return m_Lines;
}

bool AppTest::TakeError(const std::string& text) {
    const std::lock_guard lock(m_LogMutex);
    // Removes every line that matches, so one call covers an error that was repeated.
    return std::erase_if(m_Errors, [&](const std::string& line) { return line.find(text) != line.npos; }) > 0;
}

}  // namespace lantern

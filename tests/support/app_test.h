#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/application_setup.h"
#include "support/temp_dir.h"

namespace lantern {

// A test inside a running application with an empty scene, a fresh data folder and every component type registered.
// An error line that the test does not take fails it.
class AppTest : public testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60;

    AppTest();
    ~AppTest() override;

    // Quits, and starts another application from `m_Setup`.
    void Restart();

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    // Runs frames until the condition holds, giving other threads real time to work; false after ten seconds of it.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition);

    // Whether any line, of any level, has contained the text.
    bool Logged(const std::string& text) const;
    std::vector<std::string> LogLines() const;

    // Whether an error line has contained the text; those that did are then expected.
    [[nodiscard]] bool TakeError(const std::string& text);

    TempDir m_DataDir;
    ApplicationSetup m_Setup;

private:
    mutable std::mutex m_LogMutex;
    std::vector<std::string> m_Lines;
    std::vector<std::string> m_Errors;

protected:
    std::unique_ptr<Application> m_App;
};

}  // namespace lantern

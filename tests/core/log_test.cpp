/*
 * Checks which log calls reach the platform log, where the developer flag comes from and how the
 * on-screen console reacts. Restart plays the part of a new launch, so that what is read
 * afterwards has to come from stored settings.
 */
#include "core/log.h"

#include "core/build_setting.h"
#include "core/log_to_screen.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/scene/node.h"
#include "support/app_test.h"

namespace lantern {
namespace {

using Kestrin::Core::BuildSetting;
using LogTest = AppTest;

TEST_F(LogTest, InformationNeedsADeveloperBuildOrForce) {
    Log::i("quiet");
    Log::report("quiet");
    Log::i("forced", true);
    Log::w("T", "warned");
    // The developer threshold sits between these two values: 499 still mutes plain information,
    // while 500 lets it through.
    BuildSetting::Setting().db = 499;
    Log::i("quiet");
    BuildSetting::Setting().db = 500;
    Log::i("T", "told");
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"forced", "==[T]==:  warned", "==[T]==:  told"}));
}

TEST_F(LogTest, TheDeveloperFlagComesFromTheBuildSettings) {
    const std::pair<const char*, bool> cases[] = {{R"({"db":500})", true}, {R"({"db":500)", false}, {"", false}};
    for (const auto& [text, isDeveloper] : cases) {
        Restart();
        Resources::OverrideText("BuildSet", text);
        EXPECT_EQ(BuildSetting::IsDB(), isDeveloper) << text;
    }
}

TEST_F(LogTest, TheSwitchLastsAcrossLaunches) {
    Log::SetForceOpenLog(true);
    Restart();
    Log::Init();
    Log::i("heard");
    EXPECT_TRUE(Logged("heard"));

    Preferences::Instance().SetInt("ForceOpenLog", -1);
    EXPECT_FALSE(Log::ForceOpenLog());
}

TEST_F(LogTest, TheConsoleRecordsWhileClosedAndOpensOnAnError) {
    Log::w("too early");
    auto& console = Node::Create("Boot").AddComponent<LogToScreen>();
    console.m_DrawWindow = false;
    // Collapse merges a line only with an equal neighbour: A, A, B and the later A are shown as A,
    // B, A. The warning sent before the console existed is not among them.
    console.m_Collapse = true;
    for (const char* line : {"A", "A", "B"}) Log::w(line);
    RunFrames();
    EXPECT_FALSE(console.m_DrawWindow);

    Log::e("A");
    RunFrames();
    EXPECT_TRUE(TakeError("A"));
    EXPECT_TRUE(console.m_DrawWindow);
    std::string shown;
    for (const auto* log : console.ShownLogs()) shown += log->message;
    EXPECT_EQ(shown, "ABA");
}

}  // namespace
}  // namespace lantern

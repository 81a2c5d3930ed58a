/*
 * Checks that preferences set on the live instance survive on disk and that unusable files are
 * handled. Tests write or inspect the JSON file directly, and restart the app to make it load the
 * file again.
 */
#include "engine/io/preferences.h"

#include "engine/io/files.h"
#include "support/app_test.h"

namespace lantern {
namespace {

class PreferencesTest : public AppTest {
protected:
    const std::filesystem::path m_File = m_DataDir / "preferences/preferences.json";
};

TEST_F(PreferencesTest, ReachTheDiskByTheEndOfTheFrameWithTheirKindsAndForTheOwnerOnly) {
    Preferences& live = Preferences::Instance();
    live.SetInt("count", -3);
    live.SetFloat("level", 2);
    live.SetString("name", "灯\n");
    live.SetInt("gone", 1);
    live.DeleteKey("gone");
    RunFrames();

    // A second object reads the file afresh, so these checks see what was saved and not the live
    // instance's memory.
    const Preferences stored(m_File);
    EXPECT_EQ(stored.GetInt("count"), -3);
    EXPECT_EQ(stored.GetFloat("level"), 2);
    EXPECT_EQ(stored.GetString("name"), "灯\n");
    // A whole-valued float must stay a float on disk: asking for it as an int yields the fallback,
    // 9.
    EXPECT_EQ(stored.GetInt("level", 9), 9);
    EXPECT_FALSE(stored.HasKey("gone"));
    using enum std::filesystem::perms;
    EXPECT_EQ(status(m_File).permissions(), owner_read | owner_write);
}

TEST_F(PreferencesTest, ACorruptFileIsAnErrorLineAndAFreshStart) {
    ASSERT_FALSE(WriteFileAtomically(m_File, R"({"count": 3, "na)"));
    Restart();
    EXPECT_TRUE(TakeError("corrupt"));
    EXPECT_FALSE(Preferences::Instance().HasKey("count"));
}

TEST_F(PreferencesTest, ANumberTooLargeForItsKindIsLeftOutAndTheRestRead) {
    // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits; -2147483649 is one below the smallest
    // 32-bit int; 1e300 exceeds a float.
    ASSERT_FALSE(WriteFileAtomically(m_File, R"({"big": 1e300, "many": 4294967297, "wide": -2147483649, "ok": 7})"));
    Restart();
    const Preferences& stored = Preferences::Instance();
    for (const char* key : {"big", "many", "wide"}) EXPECT_FALSE(stored.HasKey(key)) << key;
    EXPECT_EQ(stored.GetInt("ok"), 7);
    EXPECT_TRUE(Logged("Ignoring the preference big"));
}

TEST_F(PreferencesTest, AFailedSaveIsReportedOnceAndMadeGoodOnQuitting) {
    ASSERT_FALSE(WriteFileAtomically(m_File.parent_path(), "a file where the folder belongs"));
    Preferences::Instance().SetInt("count", 3);
    RunFrames();
    EXPECT_TRUE(TakeError("Cannot save"));
    RunFrames(2);

    // With the obstacle gone, the save made while the old app quits can succeed, and the new one
    // reads it back.
    remove(m_File.parent_path());
    Restart();
    EXPECT_EQ(Preferences::Instance().GetInt("count"), 3);
}

}  // namespace
}  // namespace lantern

/*
 * Exercises the save layer through its static calls and checks both sides of it: the exact text
 * that lands in the files, and what a restarted game reads back from them. The files hold parallel
 * lists of keys and values, or a plain list of items, and the tests write them by hand where they
 * need a torn or older one. Later tests cover what survives a new game, the tables of items and
 * texts, and the choices made on the first boot.
 */
#include <gmock/gmock.h>

#include "core/storage/file_manager.h"
#include "engine/render/sprite.h"
#include "game_test.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/language_manager.h"

namespace lantern {

namespace {

using testing::ElementsAre;
using Saves = GameDataManager;
using SavesTest = GameTest;

// Rope is picked up twice and used once. Using it takes away the first of the two, which leaves
// Axe before Rope in the file as well as in memory.
TEST_F(SavesTest, EveryChangeIsOnDiskAtOnceInItsFilesShape) {
    Saves::SetGold(7);
    Saves::SetIsOpenSound(false);
    Saves::SaveOperationData("Door");
    Saves::SaveMissionData("Dial", "2");
    for (const char* item : {"Rope", "Axe", "Rope"}) Saves::SaveGetBagData(item);
    Saves::SaveUseBagData("Rope");
    // A false switch is stored as an empty text, and keys stand in the order in which they were
    // first set.
    EXPECT_EQ(FileManager::ReadFile("Setting"), R"({"keys":["Gold","OpenSound"],"values":["7",""]})");
    EXPECT_EQ(FileManager::ReadFile("Misssion"), R"({"keys":["Door","Dial"],"values":["1","2"]})");
    EXPECT_EQ(FileManager::ReadFile("BagData"), R"({"target":["Axe","Rope"]})");

    Restart();
    EXPECT_EQ(Saves::Gold(), 7);
    // The default is true on purpose: a key that is present with an empty value must win over the
    // default, and only an absent key may fall back to it.
    EXPECT_FALSE(Saves::GetSetttingData("OpenSound", true));
    EXPECT_EQ(Saves::GetSetttingData("Absent", "text"), "text");
    EXPECT_TRUE(Saves::GetOpreationData("Door"));
    // Steps done and mission values share one file. Door was saved as 1 and counts as done, while
    // the 2 under Dial does not.
    EXPECT_FALSE(Saves::GetOpreationData("Dial"));
    EXPECT_EQ(Saves::GetMissionData("Dial", 0), 2);
    EXPECT_THAT(Saves::BagData(), ElementsAre("Axe", "Rope"));
}

TEST_F(SavesTest, NonsenseReadsAsTheDefault) {
    // The four texts fail as whole numbers in different ways: nothing at all, a word, a number
    // with something after it, and one too large for 64 bits.
    for (const char* value : {"", "many", "1.5x", "99999999999999999999"}) {
        SCOPED_TRACE(value);
        for (const char* key : {"Gold", "LastMission", "ADTime"}) Saves::SaveSetting(key, value);
        Saves::SaveMissionData("Chapter", value);
        // The expected values 0, -1, 5 and 1 differ, so each getter has to fall back to its own
        // default.
        EXPECT_EQ(Saves::Gold(), 0);
        EXPECT_EQ(Saves::LastMission(), -1);
        EXPECT_EQ(Saves::GetSettingTime("ADTime", 5), 5);
        EXPECT_EQ(Saves::GetMissionData("Chapter", 1), 1);
    }
    // Numbers that belong to no language read back as -1, the same as no choice.
    for (const int language : {0, 8}) {
        Saves::SetLanguage(language);
        EXPECT_EQ(Saves::Language(), -1);
    }
}

TEST_F(SavesTest, ADamagedFileIsKeptAndTheGameGoesOn) {
    const std::pair<std::string, std::string> kFiles[] = {{"Setting", "设置存档损坏！"},
                                                          {"Misssion", "关卡存档损坏！"},
                                                          {"BagData", "道具存档信息损坏！"},
                                                          {"TipConsume", ""}};
    // The data folder is the same for all rounds, and the round before has left its file whole
    // again, so one file is damaged at a time.
    for (const auto& [file, complaint] : kFiles) {
        SCOPED_TRACE(file);
        FileManager::WriteFile(file, "{\"keys\":[");
        Boot();
        GameManager::Instance().StartMission(0);
        // A step and an item are saved so that the mission and bag files are written afresh, which
        // the check for a closing bracket below relies on.
        Saves::SaveOperationData("Door");
        Saves::SaveGetBagData("Axe");

        EXPECT_EQ(FileManager::ReadFile(file + ".damaged"), "{\"keys\":[");
        EXPECT_THAT(FileManager::ReadFile(file), testing::EndsWith("]}"));
        EXPECT_EQ(Saves::tipData().TipConsume.size(), 3u);
        // An empty complaint stands for a file whose loss is not told to the player. For the
        // others the same words must be on screen and in an error line, and taking that line keeps
        // the fixture from failing the test.
        EXPECT_EQ(IsActive("MessageText"), !complaint.empty());
        EXPECT_TRUE(complaint.empty() || TakeError(complaint));
    }
}

// The live progress answers for Mission3 but not for Mission4, whose own file was read and is kept
// apart from it.
TEST_F(SavesTest, OlderFilesAreReadOnceAndStandApartFromTheLiveProgress) {
    FileManager::WriteFile("Mission4", R"({"keys":["Old"],"values":["1"]})");
    Saves::GetMissionDatas(2);
    Saves::SaveOperationData("New");
    Saves::GetMissionDatas(3);
    EXPECT_TRUE(Saves::GetOpreationData("New", MissionName::Mission3));
    EXPECT_FALSE(Saves::GetOpreationData("New", MissionName::Mission4));
    EXPECT_TRUE(Saves::GetOpreationData("Old", MissionName::Mission4));

    // Missions are counted from 0 here, so number 3 is the file Mission4. A cleared file reads as
    // an empty text, and the live step stays.
    Saves::ClearMissionDatas(3);
    EXPECT_EQ(FileManager::ReadFile("Mission4"), "");
    EXPECT_TRUE(Saves::GetOpreationData("New"));
}

// A save into a mission whose file could not be parsed is dropped: the step reads as not done, and
// the torn text stays where it was.
TEST_F(SavesTest, ADamagedOlderFileIsNeverWrittenOver) {
    FileManager::WriteFile("Mission4", "{");
    Saves::GetMissionDatas(2);
    Saves::SaveOperationData("New", MissionName::Mission4);
    EXPECT_FALSE(Saves::GetOpreationData("New", MissionName::Mission4));
    EXPECT_EQ(FileManager::ReadFile("Mission4"), "{");
    EXPECT_TRUE(TakeError("关卡存档损坏！"));
}

// Gold and Mission1Finish both live among the settings, so a reset has to pick keys out of that
// file and cannot simply delete it.
TEST_F(SavesTest, ANewGameKeepsTheGoldAndForgetsTheStory) {
    Saves::SetGold(3);
    Saves::SaveSetting("Mission1Finish", "1");
    Saves::SaveOperationData("Door");
    Saves::SaveGetBagData("Axe");
    Saves::ResetProgress();
    // Restart runs between the rounds, so the first looks at memory and the second at what reached
    // the disk.
    for (int run = 0; run < 2; ++run, Restart()) {
        EXPECT_EQ(Saves::Gold(), 3);
        EXPECT_FALSE(Saves::GetSetttingData("Mission1Finish", false));
        EXPECT_FALSE(Saves::GetOpreationData("Door"));
        EXPECT_TRUE(Saves::BagData().empty());
    }
}

TEST_F(SavesTest, TheTablesGiveItemsParagraphsAndTexts) {
    m_Setup.systemLanguage = "de";
    Boot();
    const auto net = Saves::GetItemInfo("Net");
    ASSERT_TRUE(net && net->m_Sprite && net->m_BigSprite);
    EXPECT_EQ(net->m_ItemType, ItemType::Split);
    EXPECT_FALSE(Saves::GetItemInfo("Anvil"));
    EXPECT_TRUE(TakeError("没有道具:Anvil的信息"));

    const auto lines = Saves::ChatParagraph("3");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Saves::ChatMan(lines[1]), 3002);
    EXPECT_EQ(LanguageManager::Instance().GetText(lines[1]), "Nur ich.");
    // A text that is not in the table is shown as its own number and leaves an error line.
    EXPECT_EQ(LanguageManager::Instance().GetText("999"), "999");
    EXPECT_TRUE(TakeError("ID = 999 Language Not Found"));
}

TEST_F(SavesTest, OnlyTheFirstBootChoosesLanguageSoundAndInstallTime) {
    std::chrono::system_clock::time_point now(std::chrono::seconds(1'800'000'001));
    m_Setup.deviceClock = [now] { return now; };
    m_Setup.systemLanguage = "pt";
    Boot();
    EXPECT_TRUE(Saves::IsOpenSound());
    Saves::SetIsOpenSound(false);

    // The application is gone before its setup changes, because a setup counts for the application
    // that is started from it.
    m_App.reset();
    m_Setup.deviceClock = [now] { return now + std::chrono::hours(1); };
    m_Setup.systemLanguage = "ko";
    Boot();
    // Portuguese is not among the languages of the game and gives 2, which is English. Korean is
    // one of them, but on a second boot it comes too late to matter.
    EXPECT_EQ(Saves::Language(), 2);
    EXPECT_FALSE(Saves::IsOpenSound());
    EXPECT_EQ(Saves::GetSetttingData("InstallTime", ""), "1800000001");
    // The install time stays at the first boot, while the clock follows the device: 1800000001 +
    // 3600 = 1800003601.
    EXPECT_EQ(Saves::ServerTime(), 1'800'003'601);
}

}  // namespace

}  // namespace lantern

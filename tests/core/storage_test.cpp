/*
 * Checks the storage layer from single files up to the identity record: byte order marks,
 * whole-file replacement, folder copying, JSON wrappers, and the reading and saving of UserData.
 * Several tests write through one helper and read through another or straight from disk, so that a
 * matching pair of mistakes would not cancel out. One test forks a child process and kills it
 * while it is saving.
 */
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "core/build_setting.h"
#include "core/helpers/clone.h"
#include "core/storage/file_manager.h"
#include "core/storage/file_util.h"
#include "core/storage/serialization.h"
#include "core/storage/user_data.h"
#include "support/app_test.h"

namespace lantern::Kestrin::Core {
namespace {

namespace fs = std::filesystem;

using StorageTest = AppTest;
using SavedDictionary = SerializationDictionary<std::string, std::string>;

TEST_F(StorageTest, OnlySaveFilesCarryAByteOrderMark) {
    EXPECT_EQ(FileManager::ReadFile("Setting"), "");
    EXPECT_TRUE(LogLines().empty());

    ASSERT_TRUE(FileManager::WriteFile("Setting", "{}"));
    ASSERT_TRUE(FileUtil::WriteFile("new/plain", "{}"));
    EXPECT_EQ(ReadWholeFile(m_DataDir / "Setting"), "\xEF\xBB\xBF{}");
    EXPECT_EQ(ReadWholeFile(m_DataDir / "new/plain"), "{}");
    // Each helper reads what the other wrote, and neither hands the mark on to its caller.
    EXPECT_EQ(FileUtil::ReadFile("Setting"), "{}");
    EXPECT_EQ(FileManager::ReadFile("new/plain"), "{}");
}

TEST_F(StorageTest, AFailedWriteSaysSo) {
    fs::create_directory(m_DataDir / "Setting");
    EXPECT_FALSE(FileManager::WriteFile("Setting", "{}"));
    EXPECT_TRUE(TakeError("Setting"));

    std::string reason;
    EXPECT_FALSE(FileUtil::WriteFileByPath("folderless", "{}", reason));
    EXPECT_EQ(LogLines().back(), reason);
}

TEST_F(StorageTest, AProcessKilledWhileSavingLeavesAWholeFile) {
    // The lengths and letters differ, so a cut-off or mixed file can match neither text.
    const std::string texts[] = {std::string(300'000, 'a'), std::string(500'000, 'b')};
    ASSERT_TRUE(FileManager::WriteFile("Misssion", texts[0]));
    for (int round = 0; round < 30; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The pipe carries no data. Closing the child's write end signals that it is about to
            // save: the parent's read returns 0 once both copies of that end are closed, which is
            // why the parent closes its own before reading.
            close(started[1]);
            // The loop ends only if a write fails; the child then exits by itself, and the
            // WIFSIGNALED check below turns that into a test failure.
            for (int turn = 1; FileManager::WriteFile("Misssion", texts[turn % 2]);) ++turn;
            _exit(1);
        }
        char nothing = 0;
        close(started[1]);
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);

        // The kill comes 0 to 8.7 milliseconds after the start, a little later each round, to hit
        // different stages of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 300));
        int status = 0;
        kill(saver, SIGKILL);
        waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::string left = FileManager::ReadFile("Misssion");
        ASSERT_TRUE(left == texts[0] || left == texts[1]) << left.size() << " bytes in round " << round;
    }
}

TEST_F(StorageTest, CopiesAndEmptiesFolders) {
    for (const char* name : {"from/top", "from/res/kept", "from/sub/deep"}) FileUtil::WriteFile(name, name);
    FileUtil::CopyFolder(m_DataDir / "from", m_DataDir / "flat", false);
    EXPECT_EQ(FileUtil::ReadFile("flat/top"), "from/top");
    EXPECT_FALSE(fs::exists(m_DataDir / "flat/sub"));

    const fs::path android = m_DataDir / "Android";
    FileUtil::CopyDir(m_DataDir / "from", android);
    FileUtil::DeleteDirAllFiles(android, false);
    EXPECT_FALSE(fs::exists(android / "top"));
    EXPECT_TRUE(fs::exists(android / "sub/deep"));

    // The link leads back to the source folder. Deleting must remove the link itself and not
    // follow it, or from/top would be lost.
    fs::create_directory_symlink(m_DataDir / "from", android / "link");
    FileUtil::DeleteDirectory(android);
    EXPECT_FALSE(fs::exists(android / "sub"));
    EXPECT_TRUE(fs::exists(android / "res/kept"));
    EXPECT_TRUE(fs::exists(m_DataDir / "from/top"));

    FileUtil::DeleteDirectory(android, true);
    EXPECT_FALSE(fs::exists(android));
    FileUtil::CopyDir(android, m_DataDir / "flat");
    EXPECT_TRUE(Logged("无法复制!"));
}

TEST_F(StorageTest, SaveWrappersKeepOrderAndRefuseDamage) {
    SavedDictionary::Target values{{"b", "2"}, {"a", "1"}};
    EXPECT_EQ(SavedDictionary(values).ToJson(), R"({"keys":["b","a"],"values":["2","1"]})");
    // The key c has no value at its position and is dropped, while a repeated key below is
    // refused.
    EXPECT_EQ(SavedDictionary::FromJson(R"({"keys":["b","a","c"],"values":["2","1"]})")->ToDictionary(), values);
    EXPECT_FALSE(SavedDictionary::FromJson(""));
    for (const char* text : {R"({"keys":["a","a"],"values":["1","2"]})", R"({"keys":["a)", R"({"keys":3})", "[]"}) {
        EXPECT_THROW(SavedDictionary::FromJson(text), std::exception) << text;
    }

    constexpr std::string_view kBag = R"({"target":["x","y"]})";
    EXPECT_EQ(SerializationList<std::string>::FromJson(kBag)->ToJson(), kBag);
}

TEST_F(StorageTest, JsonFailuresAreReportedWithoutTheText) {
    EXPECT_EQ(JsonUtil::ToJson(std::optional<UserData>()), "");
    // The record breaks off inside the number; the log may name the label but must not repeat the
    // digits.
    EXPECT_FALSE(JsonUtil::FromJson<UserData>(R"({"idNumber":"110101)", "record"));
    EXPECT_TRUE(Logged("record-----json字符串序列化为对象 异常-----"));
    EXPECT_FALSE(Logged("110101"));

    EXPECT_FALSE(EngineExtensions::CloneObj(UserData{.idName = "\xFF"}));
    EXPECT_TRUE(TakeError("Clone 失败 []--对象转成json字符串 异常--"));
}

struct Numbers {
    static void JsonFields(auto& self, auto field) {
        field("whole", self.whole);
        field("level", self.level);
        field("list", self.list);
        field("maybe", self.maybe);
    }

    int whole = 0;
    float level = 0;
    std::vector<int> list;
    std::optional<unsigned> maybe;
};

TEST_F(StorageTest, ANumberThatItsMemberCannotHoldFailsTheRead) {
    // 4294967297 is 2^32 + 1 and would wrap to 1 in a 32-bit int. -2147483649.5 without its
    // fraction is still one below the minimum, whereas -2147483648.9 further down becomes
    // -2147483648 and fits.
    for (const char* text : {R"({"whole":1e300})", R"({"whole":4294967297})", R"({"whole":-2147483649.5})",
                             R"({"level":1e39})", R"({"list":[1,1e10]})", R"({"maybe":-1})"}) {
        EXPECT_FALSE(JsonUtil::FromJson<Numbers>(text)) << text;
    }
    const auto read = JsonUtil::FromJson<Numbers>(R"({"whole":-2147483648.9,"level":2.5,"list":[3],"maybe":7})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->whole, -2147483648);
    EXPECT_EQ(read->level, 2.5f);
    EXPECT_EQ(read->list, std::vector{3});
    EXPECT_EQ(read->maybe, 7u);
}

TEST_F(StorageTest, DeepNestingIsRefusedButBracketsInATextAreNot) {
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // Here the escape covers only the second backslash, so the quote closes the string and the
    // brackets are real nesting. In the next line the backslash escapes the quote, so the brackets
    // stay inside the text.
    EXPECT_FALSE(UserData::Parse(R"({"idName":"\\","extra":)" + deep + R"(,"tkId":"a"})"));
    EXPECT_EQ(UserData::Parse(R"({"idName":"\")" + deep + R"("})").value().idName, '"' + deep);
}

TEST_F(StorageTest, TheIdentityFileIsPrivateAndWrittenOnChange) {
    // Adding nothing is no change, so no file is made.
    UserData::GetData().AddTotalTime(0);
    EXPECT_FALSE(fs::exists(UserData::FilePath()));

    UserData::GetData().AddTotalTime(5);
    UserData::GetData().SetIDName("林");
    EXPECT_EQ(FileUtil::ReadFile("kestrin/kestrin.data"),
              R"({"tkId":null,"idName":"林","idNumber":null,"authID":null,"gameTotalTime":5})");
    EXPECT_EQ(fs::status(UserData::FilePath()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(UserData::ParseData(), UserData::GetData());
}

TEST_F(StorageTest, AnEncryptedIdentityFileNeedsItsKey) {
    const std::string key = "0123456789abcdef";
    FileUtil::WriteFileByPath(UserData::FilePath(), *UserData::AesEncrypt_ECB(R"({"gameTotalTime":10})", key));
    EXPECT_EQ(UserData::GetData(), UserData());

    BuildSetting::Setting().identityFileKey = key;
    // The record is cached, so setting the key changes nothing until GetData(true) reads the file
    // again; then 10 + 5 gives 15.
    EXPECT_EQ(UserData::GetData().gameTotalTime, 0);
    UserData::GetData(true).AddTotalTime(5);
    EXPECT_TRUE(FileUtil::ReadFileByPath(UserData::FilePath()).ends_with(R"("gameTotalTime":15})"));
}

}  // namespace
}  // namespace lantern::Kestrin::Core

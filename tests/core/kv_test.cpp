#include "core/kv/kv_data.h"
#include "core/kv/sql_mgr.h"
#include "core/storage/file_util.h"
#include "engine/io/preferences.h"
#include "support/app_test.h"

namespace lantern {
namespace {

using Kestrin::Core::FileUtil;
using KvTest = AppTest;

TEST_F(KvTest, TheFileBackendStaysInItsFolder) {
    KvData::SetInt("lives", 3);
    EXPECT_TRUE(TakeError("未配置存档路径"));

    KvDataConfig::Instance().fileSavePath = m_DataDir / "kv";
    KvData::SetInt("lives", 3);
    EXPECT_EQ(FileUtil::ReadFile("kv/lives"), "3");
    EXPECT_EQ(KvData::GetInt("missing", 7), 7);

    FileUtil::WriteFile("secret", "kept");
    for (const char* key : {"../secret", "a/b", "a\\b", ".."}) {
        KvData::SetString(key, "changed");
        EXPECT_EQ(KvData::GetString(key, "default"), "default");
        EXPECT_TRUE(TakeError(key));
    }
    EXPECT_EQ(FileUtil::ReadFile("secret"), "kept");
}

TEST_F(KvTest, ReadingFallsThroughTheBackends) {
    using enum KvDataSaveType;
    KvDataConfig::Instance() = {File | Sql | PlayerPrefs, m_DataDir / "kv"};
    SqlMgr::Instance().Init();
    Preferences::Instance().SetString("key", "preferences");
    EXPECT_EQ(KvData::GetString("key"), "preferences");
    SqlMgr::Instance().SetString("key", "sql");
    EXPECT_EQ(KvData::GetString("key"), "sql");
    FileUtil::WriteFile("kv/key", "[1,2]");
    EXPECT_EQ(KvData::GetString<std::vector<int>>("key"), (std::vector{1, 2}));

    KvData::SetFloat("key", 0.1f);
    for (const KvDataSaveType backend : {File, Sql, PlayerPrefs}) {
        KvDataConfig::Instance().saveType = backend;
        EXPECT_EQ(KvData::GetFloat("key"), 0.1f);
    }
}

TEST_F(KvTest, SqlValuesSurviveAReload) {
    SqlMgr& sql = SqlMgr::Instance();
    sql.SetInt("early", 1);
    sql.Init();
    const std::string hostile = "it's'); DROP TABLE data; --";
    sql.SetString(hostile, hostile);
    sql.SetLong("long", 1LL << 60);
    sql.SetInt("changed", 1);
    sql.SetFloat("changed", 2.75f);
    sql.SetInt("deleted", 1);
    sql.DeleteValue("deleted");

    sql.Init();
    EXPECT_EQ(sql.GetString(hostile), hostile);
    EXPECT_EQ(sql.GetLong("long"), 1LL << 60);
    EXPECT_EQ(sql.GetFloat("changed"), 2.75f);
    EXPECT_EQ(sql.GetInt("changed"), 3);
    EXPECT_FALSE(sql.HasKey("early") || sql.HasKey("deleted"));
    EXPECT_THROW(sql.GetInt(hostile), std::invalid_argument);
    EXPECT_THROW(sql.GetInt("long"), std::invalid_argument);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(KvTest, AnOlderDatabaseIsBroughtOver) {
    SqlMgr::Instance().Init();
    SqlMgr::Instance().SetInt("gold", 9);
    SqlMgr::Instance().Clear();
    std::filesystem::rename(m_DataDir / "kestrin/db/data.db", m_DataDir / "kestrin/kestrin.db");

    SqlData data;
    data.LoadData();
    EXPECT_EQ(data.GetValue_Int("gold"), 9);
    EXPECT_TRUE(std::filesystem::exists(m_DataDir / "kestrin/kestrin.db"));
    EXPECT_TRUE(data.SQL_Select("valueInt"));
    EXPECT_FALSE(data.SQL_Select("1"));
}

TEST_F(KvTest, ARowWithAFloatOutOfRangeIsLeftOut) {
    SqlMgr::Instance().Init();
    SqlMgr::Instance().SetFloat("fine", 1.5f);
    SqlData data;
    data.ExecuteNonQuery("INSERT INTO data (key, valueType, valueFloat) VALUES ('huge', 4, 1e300)");
    SqlMgr::Instance().Init();
    EXPECT_FALSE(SqlMgr::Instance().HasKey("huge"));
    EXPECT_EQ(SqlMgr::Instance().GetFloat("fine"), 1.5f);
}

TEST_F(KvTest, ACorruptDatabaseOnlyWarns) {
    FileUtil::WriteFile("kestrin/db/data.db", std::string(4096, 'x'));
    SqlMgr::Instance().Init();
    SqlMgr::Instance().SetInt("gold", 9);
    EXPECT_EQ(SqlMgr::Instance().GetInt("gold"), 9);
    EXPECT_TRUE(Logged("==[SqlData ExecuteNonQuery]=="));
}

}  // namespace
}  // namespace lantern

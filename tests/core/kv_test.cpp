/*
 * Checks the key-value store on two levels: KvData, which spreads values over file, SQL and
 * preference backends, and SqlMgr, which keeps a cache over its database file. Several tests
 * write, call Init again and read back, so that the answers come from disk and not from memory.
 * The later ones damage data.db and expect it to be set aside under a new name while a fresh
 * database carries on.
 */
#include <fstream>
#include <limits>

#include "core/kv/kv_data.h"
#include "core/kv/sql_mgr.h"
#include "core/storage/file_util.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "support/app_test.h"

namespace lantern {
namespace {

using Kestrin::Core::FileUtil;
using KvTest = AppTest;

TEST_F(KvTest, TheFileBackendStaysInItsFolder) {
    KvData::SetInt("lives", 3);
    EXPECT_TRUE(TakeError("未配置存档路径"));

    // The call that was refused above now works, as only the folder was lacking. The value is
    // stored as plain text in a file named after the key.
    KvDataConfig::Instance().fileSavePath = m_DataDir / "kv";
    KvData::SetInt("lives", 3);
    EXPECT_EQ(FileUtil::ReadFile("kv/lives"), "3");
    EXPECT_EQ(KvData::GetInt("missing", 7), 7);

    // This file lies one level above the backend's folder, just where the key ../secret would lead
    // if it were joined to the path unchecked.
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
    // The backends are filled in the reverse order of lookup, so each new value hides the one
    // before: preferences, then SQL, then the file.
    Preferences::Instance().SetString("key", "preferences");
    EXPECT_EQ(KvData::GetString("key"), "preferences");
    SqlMgr::Instance().SetString("key", "sql");
    EXPECT_EQ(KvData::GetString("key"), "sql");
    FileUtil::WriteFile("kv/key", "[1,2]");
    EXPECT_EQ(KvData::GetString<std::vector<int>>("key"), (std::vector{1, 2}));

    // A write goes to each enabled backend, whereas a read takes the first that has the key.
    // Narrowing saveType to one backend at a time reveals all three copies, and exact equality
    // needs a stored form of 0.1f that loses no bits.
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
    // Pasted into a statement, the quote would end the literal and the rest would run as SQL, so
    // this checks key and value alike.
    const std::string hostile = "it's'); DROP TABLE data; --";
    sql.SetString(hostile, hostile);
    sql.SetLong("long", 1LL << 60);
    sql.SetInt("changed", 1);
    // The second write turns the key from an int into a float. Reading it as an int then rounds
    // 2.75 to 3, where a cast would give 2.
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
    // A float can hold infinity, so this row has to survive, unlike 1e300, which lies beyond the
    // largest finite float of about 3.4e38.
    SqlMgr::Instance().SetFloat("endless", -std::numeric_limits<float>::infinity());
    SqlData data;
    data.ExecuteNonQuery("INSERT INTO data (key, valueType, valueFloat) VALUES ('huge', 4, 1e300)");
    SqlMgr::Instance().Init();
    EXPECT_FALSE(SqlMgr::Instance().HasKey("huge"));
    EXPECT_EQ(SqlMgr::Instance().GetFloat("fine"), 1.5f);
    EXPECT_EQ(SqlMgr::Instance().GetFloat("endless"), -std::numeric_limits<float>::infinity());
}

// A store of 120 rows of 200 characters, "key1" to "key120", over nine pages of 4096 bytes.
void FillStore() {
    SqlMgr::Instance().Init();
    for (int row = 1; row <= 120; ++row)
        SqlMgr::Instance().SetString("key" + std::to_string(row), std::string(200, 'v'));
}

// Overwrites the fourth page, one of the table's leaves, in place, and counts a change in the file's header, so that a
// connection that has the file open reads it afresh.
std::string DamageStore(const std::filesystem::path& database) {
    std::fstream file(database, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(3 * 4096).write(std::string(4096, '\xff').data(), 4096);
    // Byte 27 is the lowest byte of the big-endian change counter that SQLite keeps at offsets 24
    // to 27.
    file.seekp(27).put('\x7f');
    file.close();
    return ReadWholeFile(database).value();
}

int CountRows(const SqlMgr& sql) {
    int kept = 0;
    for (int row = 1; row <= 120; ++row) kept += sql.HasKey("key" + std::to_string(row));
    return kept;
}

TEST_F(KvTest, AMalformedDatabaseIsSetAsideForOneThatKeepsWhatCouldBeRead) {
    SqlMgr& sql = SqlMgr::Instance();
    FillStore();
    // Without this the cache would still hold all 120 rows and could fill the gaps, as it does in
    // the next test.
    sql.Clear();
    const std::string damaged = DamageStore(m_DataDir / "kestrin/db/data.db");

    sql.Init();
    EXPECT_TRUE(TakeError("The database data.db is damaged, and is set aside: "));
    EXPECT_TRUE(ReadWholeFile(m_DataDir / "kestrin/db/data.db.damaged") == damaged);
    EXPECT_TRUE(sql.HasKey("key1") && sql.HasKey("key120"));  // before the damaged page and after it
    const int kept = CountRows(sql);
    EXPECT_LT(kept, 120);
    const std::size_t logged = LogLines().size();
    sql.SetInt("gold", 9);
    sql.DeleteValue("key1");

    sql.Init();
    EXPECT_EQ(sql.GetInt("gold"), 9);
    // key1 was deleted and gold is no numbered key, so the count drops by exactly one. The
    // unchanged log length shows that the replacement opened without another repair.
    EXPECT_EQ(CountRows(sql), kept - 1);
    EXPECT_EQ(LogLines().size(), logged);
}

TEST_F(KvTest, ADatabaseThatBreaksWhileOpenIsMendedFromTheCache) {
    SqlMgr& sql = SqlMgr::Instance();
    FillStore();
    DamageStore(m_DataDir / "kestrin/db/data.db");
    // This write is what runs into the damage. The cache still holds all the rows and the new
    // value, so the new database lacks nothing.
    sql.SetInt("gold", 9);
    EXPECT_TRUE(TakeError("The database data.db is damaged, and is set aside: database disk image is malformed"));

    sql.Init();
    EXPECT_EQ(CountRows(sql), 120);
    EXPECT_EQ(sql.GetInt("gold"), 9);
}

TEST_F(KvTest, ADamagedDatabaseThatCannotAllBeSetAsideStaysInPlace) {
    SqlMgr& sql = SqlMgr::Instance();
    FillStore();
    sql.Clear();
    const std::string damaged = DamageStore(m_DataDir / "kestrin/db/data.db");
    // A file beside the database that cannot take its new name, as a folder holds that name.
    FileUtil::WriteFile("kestrin/db/data.db-wal", "");
    // WriteFile makes the folders on the way, so data.db.damaged-wal becomes a folder with a file
    // in it, and no file can be renamed onto that.
    FileUtil::WriteFile("kestrin/db/data.db.damaged-wal/taken", "");

    sql.Init();
    EXPECT_TRUE(TakeError("The database data.db is damaged, and is set aside: "));
    EXPECT_TRUE(TakeError("The damaged file data.db cannot be kept: "));
    EXPECT_TRUE(ReadWholeFile(m_DataDir / "kestrin/db/data.db") == damaged);
    EXPECT_FALSE(std::filesystem::exists(m_DataDir / "kestrin/db/data.db.damaged"));
    EXPECT_TRUE(sql.HasKey("key1"));
}

TEST_F(KvTest, AFileThatIsNoDatabaseIsSetAside) {
    FileUtil::WriteFile("kestrin/db/data.db", std::string(4096, 'x'));
    SqlMgr::Instance().Init();
    EXPECT_TRUE(TakeError("The database data.db is damaged, and is set aside: file is not a database"));
    SqlMgr::Instance().SetInt("gold", 9);
    SqlMgr::Instance().Init();
    EXPECT_EQ(SqlMgr::Instance().GetInt("gold"), 9);
    EXPECT_EQ(FileUtil::ReadFile("kestrin/db/data.db.damaged"), std::string(4096, 'x'));
}

}  // namespace
}  // namespace lantern

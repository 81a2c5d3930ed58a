// The key-value store's SQLite file, as SqlMgr reads it at start, and values saved into it.
//
// An input that starts as an SQLite file is that file. Any other is made into the store's table, one row for every six
// pieces between NUL bytes: key, valueType, valueInt, valueString, valueFloat, valueLong, each given to SQLite as text
// so that the columns' affinity decides what is kept. Beyond not crashing, what is saved must read back after a
// restart.

#include <stdexcept>

#include <sqlite3.h>

#include "core/kv/kv_data.h"
#include "core/kv/sql_mgr.h"
#include "fuzz_app.h"

namespace lantern {
namespace {

constexpr std::string_view kSqliteMark("SQLite format 3\0", 16);

std::filesystem::path DatabasePath() {
    return fuzz::DataDir() / "kestrin" / "db" / "data.db";
}

void Run(sqlite3* database, const std::string& statement, const std::vector<std::string_view>& texts = {}) {
    sqlite3_stmt* command = nullptr;
    if (sqlite3_prepare_v2(database, statement.c_str(), -1, &command, nullptr) != SQLITE_OK) return;
    for (int index = 0; const std::string_view text : texts) {
        sqlite3_bind_text(command, ++index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    sqlite3_step(command);
    sqlite3_finalize(command);
}

// The keys of the rows, whatever they hold.
std::vector<std::string> WriteRows(const std::vector<std::string_view>& pieces) {
    std::filesystem::create_directories(DatabasePath().parent_path());
    sqlite3* database = nullptr;
    sqlite3_open(DatabasePath().c_str(), &database);
    Run(database,
        "CREATE TABLE data (key TEXT, valueType INTEGER, valueInt INTEGER, valueString TEXT, valueFloat REAL, "
        "valueLong TEXT)");
    std::vector<std::string> keys;
    for (std::size_t row = 0; row + 6 <= pieces.size(); row += 6) {
        const std::vector<std::string_view> columns(pieces.begin() + static_cast<std::ptrdiff_t>(row),
                                                    pieces.begin() + static_cast<std::ptrdiff_t>(row + 6));
        Run(database,
            "INSERT INTO data (key, valueType, valueInt, valueString, valueFloat, valueLong) VALUES (?, ?, ?, ?, ?, ?)",
            columns);
        keys.emplace_back(columns[0]);
    }
    sqlite3_close(database);
    return keys;
}

void ReadAll(const std::vector<std::string>& keys) {
    SqlMgr& store = SqlMgr::Instance();
    for (const std::string& key : keys) {
        store.HasKey(key);
        store.GetString(key);
        KvData::GetString(key);
        KvData::GetInt(key);
        KvData::GetLong(key);
        KvData::GetFloat(key);
        // These say that they throw for a value of another kind that is no number.
        try {
            store.GetInt(key);
        } catch (const std::invalid_argument&) {
        }
        try {
            store.GetLong(key);
        } catch (const std::invalid_argument&) {
        }
        try {
            store.GetFloat(key);
        } catch (const std::invalid_argument&) {
        }
    }
}

}  // namespace
}  // namespace lantern

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lantern;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    auto app = fuzz::StartApp();
    KvDataConfig::Instance().saveType = KvDataSaveType::Sql;
    std::vector<std::string> keys{"FuzzString", "FuzzInt", "FuzzLong", "FuzzFloat"};
    if (input.starts_with(kSqliteMark)) {
        fuzz::WriteBytes(DatabasePath(), input);
    } else {
        const auto rows = WriteRows(fuzz::Pieces(data, size, 6 * 64));
        keys.insert(keys.end(), rows.begin(), rows.end());
    }

    SqlMgr::Instance().Init();
    ReadAll(keys);
    SqlMgr& store = SqlMgr::Instance();
    store.SetString("FuzzString", "text");
    store.SetInt("FuzzInt", -5);
    store.SetLong("FuzzLong", std::int64_t{1} << 40);
    store.SetFloat("FuzzFloat", 2.5f);
    // Only a file that SQLite can write to can keep them.
    const bool writable = store.HasKey("FuzzString") && [] {
        sqlite3* database = nullptr;
        const bool opened =
            sqlite3_open_v2(DatabasePath().c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
            sqlite3_exec(database, "SELECT COUNT(*) FROM data WHERE key = 'FuzzString'", nullptr, nullptr, nullptr) ==
                SQLITE_OK;
        sqlite3_close(database);
        return opened;
    }();
    app.reset();

    app = fuzz::StartApp({.restart = true});
    SqlMgr::Instance().Init();
    ReadAll(keys);
    SqlMgr& again = SqlMgr::Instance();
    if (writable && (again.GetString("FuzzString") != "text" || again.GetInt("FuzzInt") != -5 ||
                     again.GetLong("FuzzLong") != std::int64_t{1} << 40 || again.GetFloat("FuzzFloat") != 2.5f)) {
        fuzz::Fault("the values saved did not read back");
    }
    return 0;
}

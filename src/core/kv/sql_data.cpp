/*
 * Holds typed values in the table "data" of a SQLite file, with a map in memory that answers the
 * getters. The constructor opens the file, LoadData then checks it and fills the map, and later
 * changes go to the table and the map. Statements run through Prepare and Step on the single
 * m_Command, so a new one ends the reader before it. Failures reach Warn, which notes damage in
 * m_Damage; Mending looks there after a change and, when it is set, lets SetAside replace the file
 * and runs the change again.
 */
#include "core/kv/sql_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "core/helpers/text.h"
#include "core/kv/sql_salvage.h"
#include "core/log.h"
#include "core/storage/file_util.h"
#include "engine/application.h"
#include "engine/application_setup.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;

struct Column {
    std::string_view name;
    std::string_view type;
};

// valueLong is TEXT because Write stores a 64-bit number as its digits, which ValueOf parses back.
// The positions matter, as ValueOf reads by number: valueType is 1, valueLong is 5.
constexpr std::array<Column, 6> kColumns{{{"key", "TEXT"},
                                          {"valueType", "INTEGER"},
                                          {"valueInt", "INTEGER"},
                                          {"valueString", "TEXT"},
                                          {"valueFloat", "REAL"},
                                          {"valueLong", "TEXT"}}};

// No column is declared unique, so it is Write that keeps a key to one row, by asking before it
// inserts.
std::string CreateTableStatement() {
    std::string columns;
    for (const Column& column : kColumns) {
        columns += fmt::format("{}{} {}", columns.empty() ? "" : ", ", column.name, column.type);
    }
    return fmt::format("CREATE TABLE data ({})", columns);
}

// By the index of the kind in SqlData::Value.
constexpr std::array<std::pair<EDataType, std::string_view>, 4> kValueColumns{{{EDataType::String, "valueString"},
                                                                               {EDataType::Int, "valueInt"},
                                                                               {EDataType::Long, "valueLong"},
                                                                               {EDataType::Float, "valueFloat"}}};

// What SQLite keeps beside a database, as endings of its name.
constexpr std::array<std::string_view, 4> kCompanions{"", "-journal", "-wal", "-shm"};

// Only malformed content counts. A locked file or a full disk gives other codes and must not cause
// the database to be set aside.
bool IsDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB;
}

// The database's path, after bringing an older database over to it.
fs::path PlaceDatabase() {
    const fs::path folder = App().Setup().dataDir / "kestrin";
    fs::path path = folder / "db" / "data.db";
    // Copies only while nothing stands at the new path, so that a database in use is not replaced
    // by the older one. A failure of the check throws a filesystem_error, which is a runtime_error
    // and is caught in the constructor.
    if (!fs::exists(path)) Kestrin::Core::FileUtil::CopyFile(folder / "kestrin.db", path, false);
    return path;
}

// Gives the database and what SQLite keeps beside it the name plus ".damaged"; the first failure. Either all of them
// move or none does, as a journal left beside a fresh file would be played into it, and a database moved without
// its journal would no longer be whole.
std::error_code MoveAside(const fs::path& path) {
    std::error_code error;
    std::vector<std::pair<fs::path, fs::path>> moved;
    for (const std::string_view companion : kCompanions) {
        const fs::path file = path.string() + std::string(companion);
        // The ending goes last, so data.db-wal becomes data.db.damaged-wal, the name SQLite looks
        // for beside data.db.damaged.
        const fs::path aside = path.string() + ".damaged" + std::string(companion);
        // A companion that is not there is no error and is skipped. A failure of the check itself
        // goes on to the break below.
        if (!fs::exists(file, error) && !error) continue;
        if (!error) fs::rename(file, aside, error);
        if (error) break;
        moved.emplace_back(file, aside);
    }
    if (!error) return error;
    // Takes back the moves already made, the last one first. Their own error code keeps the first
    // failure for the caller.
    for (const auto& [file, aside] : moved | std::views::reverse) {
        std::error_code ignored;
        fs::rename(aside, file, ignored);
    }
    return error;
}

int Bind(sqlite3_stmt* command, int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text. A reader is stepped after ExecuteReader has
    // returned, when temporary parameters are already gone.
    return sqlite3_bind_text(command, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

int Bind(sqlite3_stmt* command, int index, std::integral auto number) {
    return sqlite3_bind_int64(command, index, number);
}

int Bind(sqlite3_stmt* command, int index, float number) {
    return sqlite3_bind_double(command, index, number);
}

std::string TextAt(sqlite3_stmt* row, int column) {
    // The text is fetched before its size, as fetching may convert the value and so change the
    // number of bytes. A NULL gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

// The row's columns stand as in kColumns. Nothing for a row that no value of its kind could have written.
std::optional<SqlData::Value> ValueOf(sqlite3_stmt* row) {
    // A type outside 1 to 4, such as the 0 read from a NULL, matches no case and ends in nothing.
    switch (static_cast<EDataType>(sqlite3_column_int(row, 1))) {
        case EDataType::Int: return sqlite3_column_int(row, 2);
        case EDataType::String: return TextAt(row, 3);
        case EDataType::Float: {
            // No float was saved as a finite number out of its range, and converting that would be undefined. An
            // infinity is a float's own.
            const double stored = sqlite3_column_double(row, 4);
            if (std::isfinite(stored) && std::fabs(stored) > std::numeric_limits<float>::max()) return std::nullopt;
            return static_cast<float>(stored);
        }
        case EDataType::Long: return EngineExtensions::ToLong(TextAt(row, 5));
    }
    return std::nullopt;
}

std::string TextOf(const SqlData::Value& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

template <class T>
T Required(std::optional<T> converted) {
    if (!converted) throw std::invalid_argument("the stored value is not a number of the kind asked for");
    return *converted;
}

// A float goes to the nearest whole number, a half to the even one.
template <std::integral T>
T WholeOf(const SqlData::Value& value) {
    const float* number = std::get_if<float>(&value);
    // A float is rounded through its text, 2.5 to "2" and 3.5 to "4", so that one parser decides
    // for every kind whether the number fits.
    return Required(TryParseWhole<T>(number ? fmt::format("{:.0f}", *number) : TextOf(value)));
}

}  // namespace

void SqlData::Release::operator()(sqlite3* connection) const {
    // SQLite refuses to close a connection that still has statements. Close therefore releases
    // m_Command first, and destruction does the same because m_Command is declared after
    // m_Connection.
    if (sqlite3_close(connection) != SQLITE_OK) Log::w("SqlData Close", sqlite3_errmsg(connection));
}

void SqlData::Release::operator()(sqlite3_stmt* command) const {
    // Releasing cannot fail: its result only repeats that of the last step, which was reported then.
    sqlite3_finalize(command);
}

SqlData::SqlData() {
    try {
        m_Path = PlaceDatabase();
        Open();
    } catch (const std::runtime_error& failure) {
        // Without a connection Prepare turns down each statement with a warning, and values that
        // are set live in the map alone.
        m_Connection.reset();
        Log::i(failure.what());
    }
}

void SqlData::LoadData() {
    // The check covers pages that reading the rows might never touch. It runs while the map still
    // holds its old content, which SetAside uses to fill in rows that are lost.
    if (const auto damage = FindDamage()) SetAside(*damage);
    Mending([this] {
        // Cleared within the change, since Mending may run it twice and the second run must not
        // add to rows half read by the first. By then SetAside has made the table, so the second
        // run reads the rows brought over.
        m_DataHashTable.clear();
        if (ExistTable("data")) return ReadRows();
        ExecuteNonQuery(CreateTableStatement());
    });
}

void SqlData::SetValue_String(const std::string& key, const std::string& value) {
    Store(key, value);
}

void SqlData::SetValue_Int(const std::string& key, int value) {
    Store(key, value);
}

void SqlData::SetValue_Long(const std::string& key, std::int64_t value) {
    Store(key, value);
}

void SqlData::SetValue_Float(const std::string& key, float value) {
    Store(key, value);
}

std::string SqlData::GetValue_String(const std::string& key, const std::string& defaultValue) const {
    return ContainsKey(key) ? TextOf(m_DataHashTable.at(key)) : defaultValue;
}

int SqlData::GetValue_Int(const std::string& key, int defaultValue) const {
    return ContainsKey(key) ? WholeOf<int>(m_DataHashTable.at(key)) : defaultValue;
}

std::int64_t SqlData::GetValue_Long(const std::string& key, std::int64_t defaultValue) const {
    return ContainsKey(key) ? WholeOf<std::int64_t>(m_DataHashTable.at(key)) : defaultValue;
}

float SqlData::GetValue_Float(const std::string& key, float defaultValue) const {
    if (!ContainsKey(key)) return defaultValue;
    const Value& value = m_DataHashTable.at(key);
    return std::holds_alternative<float>(value) ? std::get<float>(value) : Required(TryParseFloat(TextOf(value)));
}

void SqlData::DeleteValue(const std::string& key) {
    m_DataHashTable.erase(key);
    // The salvage may carry the row into the fresh file, and the second run by Mending deletes it
    // there.
    Mending([&] { ExecuteNonQuery("DELETE FROM data WHERE key = ?", {key}); });
}

bool SqlData::ExistTable(const std::string& tableName) {
    return ExecuteScalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?", {tableName});
}

bool SqlData::SQL_Select(std::string_view key) {
    // A column name cannot be bound to a "?" and becomes part of the statement, so only the names
    // in kColumns are let in.
    if (std::ranges::find(kColumns, key, &Column::name) == kColumns.end()) return false;
    return Prepare("SqlData SQL_Select", fmt::format("SELECT {} FROM data", key), {});
}

sqlite3_stmt* SqlData::ExecuteReader(const std::string& statement, const Parameters& parameters) {
    Prepare("SqlData ExecuteReader", statement, parameters);
    return m_Command.get();
}

void SqlData::ExecuteNonQuery(const std::string& statement, const Parameters& parameters) {
    constexpr std::string_view kTag = "SqlData ExecuteNonQuery";
    if (Prepare(kTag, statement, parameters)) Step(kTag);
    m_Command.reset();
}

bool SqlData::ExecuteScalar(const std::string& statement, const Parameters& parameters) {
    constexpr std::string_view kTag = "SqlData ExecuteScalar";
    // The chain stops at the first step that fails, so a statement that cannot be prepared or
    // gives no row counts as false. The column is read before the reset, which ends its life.
    const bool above =
        Prepare(kTag, statement, parameters) && Step(kTag) && sqlite3_column_int64(m_Command.get(), 0) > 0;
    m_Command.reset();
    return above;
}

void SqlData::Close() {
    m_Command.reset();
    m_Connection.reset();
}

void SqlData::Open() {
    sqlite3* connection = nullptr;
    // Opening creates a missing file but hardly looks into an existing one, so a malformed file
    // shows only in a later statement.
    const int result = sqlite3_open(m_Path.c_str(), &connection);
    // Owned before the result is judged, because SQLite usually hands out a connection even on
    // failure, and that one must be closed too.
    m_Connection.reset(connection);
    if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errstr(result));
}

void SqlData::ReadRows() {
    sqlite3_stmt* row = ExecuteReader("SELECT key, valueType, valueInt, valueString, valueFloat, valueLong FROM data");
    // Ends at the last row or at a failure, which Step does not tell apart; Mending learns of
    // damage from m_Damage. A row without a usable value is skipped, and of two rows with one key
    // the later wins.
    while (row && Step("SqlData ExecuteReader")) {
        if (auto value = ValueOf(row)) m_DataHashTable[TextAt(row, 0)] = std::move(*value);
    }
    m_Command.reset();
}

void SqlData::Store(const std::string& key, Value value) {
    // The value is moved into the map only afterwards, as the write may run twice. The map takes
    // it even when the write failed, so the getters still give it.
    Mending([&] { Write(key, value); });
    m_DataHashTable[key] = std::move(value);
}

void SqlData::Write(const std::string& key, const Value& value) {
    // The index of the held kind picks both the type number and the column: an int has index 1,
    // which gives Int and "valueInt".
    const auto [kind, column] = kValueColumns.at(value.index());
    const auto* number = std::get_if<std::int64_t>(&value);
    // The table is asked rather than the cache, which also holds keys whose insert failed.
    const bool hasRow = ExecuteScalar("SELECT COUNT(*) FROM data WHERE key = ?", {key});
    // Both statements take type, value and key in this order, so one list of parameters serves
    // them. An update leaves the other value columns as they were, and valueType tells which one
    // counts.
    ExecuteNonQuery(hasRow ? fmt::format("UPDATE data SET valueType = ?, {} = ? WHERE key = ?", column)
                           : fmt::format("INSERT INTO data (valueType, {}, key) VALUES (?, ?, ?)", column),
                    {static_cast<int>(kind), number ? std::to_string(*number) : value, key});
}

template <class Change>
void SqlData::Mending(const Change& change) {
    // Forgets what an earlier statement found, so that only damage met by this change has the file
    // replaced.
    m_Damage.reset();
    change();
    if (!m_Damage) return;
    SetAside(*m_Damage);
    // The second run is the last. Damage it meets is not acted on, which rules out an endless
    // round of fresh files.
    m_Damage.reset();
    change();
}

std::optional<std::string> SqlData::FindDamage() {
    m_Damage.reset();
    // Gives the single row "ok" for a sound file, else up to three problems. On a file that is no
    // database the check itself fails, and the finding then comes from Warn while the list stays
    // empty.
    sqlite3_stmt* check = ExecuteReader("PRAGMA quick_check(3)");
    std::vector<std::string> found;
    while (check && Step("SqlData ExecuteReader")) found.push_back(TextAt(check, 0));
    m_Command.reset();
    if (!found.empty() && found != std::vector<std::string>{"ok"}) {
        m_Damage = fmt::format("{}", fmt::join(found, " "));
        // Keeps the finding on one line of the log.
        std::ranges::replace(*m_Damage, '\n', ' ');
    }
    return std::exchange(m_Damage, std::nullopt);
}

void SqlData::SetAside(const std::string& damage) {
    const std::string name = m_Path.filename().string();
    Log::e("The database " + name + " is damaged, and is set aside: " + damage);
    // The order matters: the rows are copied while the old connection is open, the connection is
    // closed before its files are renamed, and only then does Open create a fresh file under the
    // free name.
    const SqlSalvage salvage(m_Connection.get());
    Close();
    const std::error_code kept = MoveAside(m_Path);
    if (kept) Log::e("The damaged file " + name + " cannot be kept: " + kept.message());
    try {
        Open();
    } catch (const std::runtime_error& failure) {
        m_Connection.reset();
        return Log::i(failure.what());
    }
    if (kept) return;  // with the damaged file again
    ExecuteNonQuery(CreateTableStatement());
    if (!salvage.WriteTo(m_Connection.get())) Warn("SqlData ExecuteNonQuery");
    // What was saved since the file was loaded, as far as its rows are lost.
    for (const auto& [key, value] : m_DataHashTable) {
        if (!salvage.Holds(key)) Write(key, value);
    }
    Log::i(fmt::format("{} rows of {} were read back", salvage.RowCount(), name));
}

bool SqlData::Prepare(std::string_view tag, const std::string& statement, const Parameters& parameters) {
    m_Command.reset();
    sqlite3_stmt* command = nullptr;
    bool ready =
        m_Connection && sqlite3_prepare_v2(m_Connection.get(), statement.c_str(), -1, &command, nullptr) == SQLITE_OK;
    // Owned at once, so the statement is released even when a parameter cannot be bound. Without a
    // connection it is null.
    m_Command.reset(command);
    for (int index = 0; const Value& parameter : parameters) {
        // SQLite counts parameters from 1, so the index is raised before its use.
        const auto bind = [&](const auto& held) { return Bind(command, ++index, held); };
        ready = ready && std::visit(bind, parameter) == SQLITE_OK;
    }
    if (!ready) {
        // Warns first, since releasing the statement could change the connection's last error.
        Warn(tag);
        m_Command.reset();
    }
    return m_Command != nullptr;
}

bool SqlData::Step(std::string_view tag) {
    const int result = sqlite3_step(m_Command.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) Warn(tag);
    // False means either the end or a failure; only the failure leaves a warning.
    return result == SQLITE_ROW;
}

void SqlData::Warn(std::string_view tag) {
    const char* problem = m_Connection ? sqlite3_errmsg(m_Connection.get()) : "the database is not open";
    // SQLite gives primary codes unless extended ones are switched on, so the comparison in
    // IsDamage matches.
    if (m_Connection && IsDamage(sqlite3_errcode(m_Connection.get()))) m_Damage = problem;
    Log::w(tag, problem);
}

}  // namespace lantern

#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace lantern {

// The kinds of value, as the column "valueType" holds them.
enum class EDataType { String = 1, Int = 2, Long = 3, Float = 4 };

// Typed values in one SQLite table. Every row is cached in memory and every change is written through.
// A statement that fails leaves a warning line. A file that SQLite finds malformed, when it is loaded or written, is
// set aside under its name plus ".damaged" for a fresh one that holds what could still be read of it, so that what is
// saved from then on lasts.
class SqlData {
public:
    using Value = std::variant<std::string, int, std::int64_t, float>;
    // Bound to the "?" of a statement, in order.
    using Parameters = std::vector<Value>;

    SqlData();

    void LoadData();

    void SetValue_String(const std::string& key, const std::string& value);
    void SetValue_Int(const std::string& key, int value);
    void SetValue_Long(const std::string& key, std::int64_t value);
    void SetValue_Float(const std::string& key, float value);

    // A value of another kind is converted; std::invalid_argument when it cannot be.
    std::string GetValue_String(const std::string& key, const std::string& defaultValue = {}) const;
    int GetValue_Int(const std::string& key, int defaultValue = 0) const;
    std::int64_t GetValue_Long(const std::string& key, std::int64_t defaultValue = 0) const;
    float GetValue_Float(const std::string& key, float defaultValue = 0) const;

    bool ContainsKey(const std::string& key) const { return m_DataHashTable.contains(key); }
    void DeleteValue(const std::string& key);

    bool ExistTable(const std::string& tableName);
    // Opens a reader on one of the table's columns; false for any other name.
    bool SQL_Select(std::string_view key);
    // The reader is SqlData's and lasts until the next statement; null on failure.
    sqlite3_stmt* ExecuteReader(const std::string& statement, const Parameters& parameters = {});
    void ExecuteNonQuery(const std::string& statement, const Parameters& parameters = {});
    // Whether the single result is above 0.
    bool ExecuteScalar(const std::string& statement, const Parameters& parameters = {});
    void Close();

private:
    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* command) const;
    };

    void Open();
    void ReadRows();
    void Store(const std::string& key, Value value);
    void Write(const std::string& key, const Value& value);
    // Runs `change`, and once more on a fresh file when SQLite found this one malformed on the way.
    template <class Change>
    void Mending(const Change& change);
    // What SQLite finds wrong with the file; nothing when it is sound, or cannot be asked.
    std::optional<std::string> FindDamage();
    // Keeps the file beside the fresh one. When it cannot, the connection stays with it.
    void SetAside(const std::string& damage);
    bool Prepare(std::string_view tag, const std::string& statement, const Parameters& parameters);
    // Whether the command gave a row.
    bool Step(std::string_view tag);
    void Warn(std::string_view tag);

    std::filesystem::path m_Path;
    std::map<std::string, Value> m_DataHashTable;
    std::unique_ptr<sqlite3, Release> m_Connection;
    std::unique_ptr<sqlite3_stmt, Release> m_Command;
    std::optional<std::string> m_Damage;  // what SQLite found malformed since the last change began
};

}  // namespace lantern

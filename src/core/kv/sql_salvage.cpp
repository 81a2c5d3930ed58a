/*
 * Copies what can be read of a malformed table into memory, then inserts it into a fresh database.
 * The constructor does the reading through Scan, forward and, if that fails, backward; WriteTo
 * needs no more than the copies, so the damaged connection may be closed in between.
 */
#include "core/kv/sql_salvage.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include <sqlite3.h>

namespace lantern {
namespace {

constexpr int kColumnCount = 6;
constexpr const char* kForward =
    "SELECT rowid, key, valueType, valueInt, valueString, valueFloat, valueLong FROM data WHERE rowid > ? "
    "ORDER BY rowid";
constexpr const char* kBackward =
    "SELECT rowid, key, valueType, valueInt, valueString, valueFloat, valueLong FROM data WHERE rowid > ? "
    "ORDER BY rowid DESC";
constexpr const char* kInsert =
    "INSERT INTO data (key, valueType, valueInt, valueString, valueFloat, valueLong) VALUES (?, ?, ?, ?, ?, ?)";

struct Finalize {
    void operator()(sqlite3_stmt* command) const { sqlite3_finalize(command); }
};
using Command = std::unique_ptr<sqlite3_stmt, Finalize>;

Command Prepared(sqlite3* database, const char* statement) {
    sqlite3_stmt* command = nullptr;
    // A failure leaves the pointer null, which the callers check.
    sqlite3_prepare_v2(database, statement, -1, &command, nullptr);
    return Command(command);
}

}  // namespace

void SqlSalvage::Free::operator()(sqlite3_value* value) const {
    sqlite3_value_free(value);
}

SqlSalvage::SqlSalvage(sqlite3* damaged) {
    // Starts at the lowest number, as rowids may be negative.
    std::int64_t after = std::numeric_limits<std::int64_t>::min();
    if (!Scan(damaged, kForward, after, m_Rows)) {
        // Stops, from the other end, where the forward scan stopped, so that no row is taken twice.
        std::vector<Row> beyond;
        // If rows 41 to 60 of 100 are unreadable, the forward scan leaves `after` at 40 and this
        // one takes 100 down to 61, which are then added in rising order.
        Scan(damaged, kBackward, after, beyond);
        std::ranges::move(beyond.rbegin(), beyond.rend(), std::back_inserter(m_Rows));
    }
    for (const Row& row : m_Rows) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_value_text(row.front().get()));
        m_Keys.emplace(key ? key : "");
    }
}

bool SqlSalvage::WriteTo(sqlite3* fresh) const {
    const Command insert = Prepared(fresh, kInsert);
    bool wrote = insert != nullptr;
    // One transaction, so that either all rows go in or none does.
    sqlite3_exec(fresh, "BEGIN", nullptr, nullptr, nullptr);
    for (const Row& row : m_Rows) {
        if (!wrote) break;
        for (int column = 0; column < kColumnCount; ++column) {
            wrote = wrote && sqlite3_bind_value(insert.get(), column + 1, row[column].get()) == SQLITE_OK;
        }
        wrote = wrote && sqlite3_step(insert.get()) == SQLITE_DONE;
        // A statement must be reset before it can be bound again for the next row.
        sqlite3_reset(insert.get());
    }
    // The closing statement stands before `wrote`, so that the rollback runs on failure too.
    return sqlite3_exec(fresh, wrote ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && wrote;
}

bool SqlSalvage::Scan(sqlite3* damaged, const char* query, std::int64_t& after, std::vector<Row>& rows) {
    const Command scan = Prepared(damaged, query);
    if (!scan || sqlite3_bind_int64(scan.get(), 1, after) != SQLITE_OK) return false;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(scan.get())) == SQLITE_ROW) {
        after = sqlite3_column_int64(scan.get(), 0);
        Row& row = rows.emplace_back();
        for (int column = 1; column <= kColumnCount; ++column) {
            // SQLite's column values last only until the next step, so each is duplicated, with
            // its type.
            row.emplace_back(sqlite3_value_dup(sqlite3_column_value(scan.get(), column)));
        }
    }
    return result == SQLITE_DONE;
}

}  // namespace lantern

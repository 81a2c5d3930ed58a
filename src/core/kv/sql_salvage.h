#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_value;

namespace lantern {

// The rows of the table "data" that can still be read from a database that SQLite finds malformed, column by column as
// they were stored, for a fresh database. A scan ends at the first page that cannot be read, so the table is also read
// from its last row back, to reach the rows beyond that page.
class SqlSalvage {
public:
    explicit SqlSalvage(sqlite3* damaged);

    bool Holds(const std::string& key) const { return m_Keys.contains(key); }
    std::size_t RowCount() const { return m_Rows.size(); }
    // Inserts the rows in the order they had, into a table "data" that exists. False when one of them did not go in.
    bool WriteTo(sqlite3* fresh) const;

private:
    struct Free {
        void operator()(sqlite3_value* value) const;
    };
    using Row = std::vector<std::unique_ptr<sqlite3_value, Free>>;

    // Adds the rows of `query`, whose first column is the rowid, until it ends or fails; whether it ended. `after` is
    // bound to its one parameter and becomes the rowid of the last row read.
    static bool Scan(sqlite3* damaged, const char* query, std::int64_t& after, std::vector<Row>& rows);

    std::vector<Row> m_Rows;
    std::set<std::string> m_Keys;
};

}  // namespace lantern

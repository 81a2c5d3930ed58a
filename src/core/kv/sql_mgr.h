/*
 * Declares the single access point to the SQLite store, whose lifetime runs from Init to Clear and
 * can begin again with another Init.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/kv/sql_data.h"
#include "core/singleton.h"

namespace lantern {

// Owns the SQLite store. Before Init, and for an empty key, setters do nothing and getters give the default.
class SqlMgr : public Kestrin::Core::Singleton<SqlMgr> {
public:
    void Init();
    // Destroying the store closes the connection and drops the map, and with it values whose write
    // had failed.
    void Clear() { m_PlayerData.reset(); }

    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void SetLong(const std::string& key, std::int64_t value);
    void SetFloat(const std::string& key, float value);

    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;

    void DeleteValue(const std::string& key);
    // Answered from the map in memory, without a statement.
    bool HasKey(const std::string& key) const { return Serves(key) && m_PlayerData->ContainsKey(key); }

private:
    // Each method that uses the store asks this first, as reaching into an empty optional would be
    // undefined.
    bool Serves(const std::string& key) const { return m_PlayerData && !key.empty(); }

    std::optional<SqlData> m_PlayerData;
};

}  // namespace lantern

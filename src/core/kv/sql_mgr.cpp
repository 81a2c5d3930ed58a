/*
 * Passes keyed calls on to the SqlData in m_PlayerData, after Serves has checked that the store
 * exists and the key is not empty. Init must run first, as it creates the store and loads its
 * rows.
 */
#include "core/kv/sql_mgr.h"

namespace lantern {

void SqlMgr::Init() {
    // A second Init destroys the earlier store, which closes its connection, before the new one
    // opens the file and reads it again.
    m_PlayerData.emplace().LoadData();
}

void SqlMgr::SetString(const std::string& key, const std::string& value) {
    if (Serves(key)) m_PlayerData->SetValue_String(key, value);
}

void SqlMgr::SetInt(const std::string& key, int value) {
    if (Serves(key)) m_PlayerData->SetValue_Int(key, value);
}

void SqlMgr::SetLong(const std::string& key, std::int64_t value) {
    if (Serves(key)) m_PlayerData->SetValue_Long(key, value);
}

void SqlMgr::SetFloat(const std::string& key, float value) {
    if (Serves(key)) m_PlayerData->SetValue_Float(key, value);
}

std::string SqlMgr::GetString(const std::string& key, const std::string& defaultValue) const {
    return Serves(key) ? m_PlayerData->GetValue_String(key, defaultValue) : defaultValue;
}

int SqlMgr::GetInt(const std::string& key, int defaultValue) const {
    // The default stands in for a missing store or key only. A stored value that cannot be
    // converted throws std::invalid_argument through here.
    return Serves(key) ? m_PlayerData->GetValue_Int(key, defaultValue) : defaultValue;
}

std::int64_t SqlMgr::GetLong(const std::string& key, std::int64_t defaultValue) const {
    return Serves(key) ? m_PlayerData->GetValue_Long(key, defaultValue) : defaultValue;
}

float SqlMgr::GetFloat(const std::string& key, float defaultValue) const {
    return Serves(key) ? m_PlayerData->GetValue_Float(key, defaultValue) : defaultValue;
}

void SqlMgr::DeleteValue(const std::string& key) {
    if (Serves(key)) m_PlayerData->DeleteValue(key);
}

}  // namespace lantern

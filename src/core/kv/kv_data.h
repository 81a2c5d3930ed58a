#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/helpers/type_name.h"
#include "core/storage/json_util.h"

namespace lantern {

// Where KvData keeps its values. Default means File.
enum class KvDataSaveType { Default = 1, PlayerPrefs = 2, Sql = 4, File = 8 };

constexpr KvDataSaveType operator|(KvDataSaveType left, KvDataSaveType right) {
    return static_cast<KvDataSaveType>(static_cast<int>(left) | static_cast<int>(right));
}

// The settings of KvData.
struct KvDataConfig {
    static KvDataConfig& Instance();

    KvDataSaveType saveType = KvDataSaveType::Default;
    std::string fileSavePath;  // The folder of the file backend, which keeps one file for each key.
};

// Text values by key, written to every configured backend and read from the first that has more than the default:
// files, then SQLite, then the preferences.
class KvData {
public:
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void SetLong(const std::string& key, std::int64_t value);
    static void SetFloat(const std::string& key, float value);

    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    // A stored text that is no number gives 0, not the default.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);

    // The record whose JSON is stored under the key.
    template <class T>
    static std::optional<T> GetString(const std::string& key) {
        const std::string json = GetString(key);
        if (json.empty()) return std::nullopt;
        return Kestrin::Core::JsonUtil::FromJson<T>(json, TypeName(typeid(T)));
    }

    // Asks SQLite and the preferences, never the files.
    static bool HasKey(const std::string& key);
};

}  // namespace lantern

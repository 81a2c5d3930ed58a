/*
 * Keeps text values by key in files, SQLite and the preferences, with the choice read anew from
 * KvDataConfig on each call. A backend is a pair of plain functions, so a write loops over the
 * list that Backends returns and a read walks it until one answers. Numbers become text on the way
 * in and are parsed on the way out, so the backends hold nothing but text.
 */
#include "core/kv/kv_data.h"

#include <filesystem>
#include <vector>

#include <fmt/core.h>

#include "core/helpers/text.h"
#include "core/kv/sql_mgr.h"
#include "core/log.h"
#include "core/storage/file_util.h"
#include "engine/application.h"
#include "engine/io/preferences.h"

namespace lantern {
namespace {

using Kestrin::Core::FileUtil;

// Gives nothing when no folder is set or the key is refused. A write is then dropped, and a read
// gives the default.
std::optional<std::string> FileOf(const std::string& key) {
    const std::string& folder = KvDataConfig::Instance().fileSavePath;
    if (folder.empty()) {
        Log::e("未配置存档路径");
        return std::nullopt;
    }
    // The length is given by hand, as the view would otherwise end before the NUL and let keys
    // with one through.
    constexpr std::string_view kForbidden("/\\\0", 3);
    // Separators and ".." could lead out of the folder. "a.b" passes, while "a/b" and "a..b" are
    // refused.
    if (key.empty() || key.find_first_of(kForbidden) != std::string::npos || key.find("..") != std::string::npos) {
        Log::e("KvData", fmt::format("the key \"{}\" cannot name a file", key));
        return std::nullopt;
    }
    // A folder that cannot be made shows in the write that needs it.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder + '/' + key;
}

// One place where values are kept.
struct Backend {
    void (*write)(const std::string& key, const std::string& value);
    std::string (*read)(const std::string& key, const std::string& defaultValue);
};

constexpr Backend kFiles{
    [](const std::string& key, const std::string& value) {
        if (const auto path = FileOf(key)) FileUtil::WriteFileByPath(*path, value);
    },
    [](const std::string& key, const std::string& defaultValue) {
        const auto path = FileOf(key);
        std::error_code ignored;
        // With an error code the check gives false instead of throwing, so a missing file leads to
        // the default.
        return path && std::filesystem::is_regular_file(*path, ignored) ? FileUtil::ReadFileByPath(*path)
                                                                        : defaultValue;
    },
};

constexpr Backend kSql{
    [](const std::string& key, const std::string& value) { SqlMgr::Instance().SetString(key, value); },
    [](const std::string& key, const std::string& defaultValue) {
        return SqlMgr::Instance().GetString(key, defaultValue);
    },
};

constexpr Backend kPreferences{
    [](const std::string& key, const std::string& value) { Preferences::Instance().SetString(key, value); },
    [](const std::string& key, const std::string& defaultValue) {
        return Preferences::Instance().GetString(key, defaultValue);
    },
};

// In the order of reading. The combinations left out, Default with two more flags, have no backend.
std::vector<Backend> Backends() {
    // The flags add up: 10 is PlayerPrefs 2 with File 8, and 3 is Default 1 with PlayerPrefs 2,
    // which means the same two backends. On an empty list a write goes nowhere and a read gives
    // the default.
    switch (static_cast<int>(KvDataConfig::Instance().saveType)) {
        case 1:
        case 8:
        case 9: return {kFiles};
        case 2: return {kPreferences};
        case 3:
        case 10: return {kFiles, kPreferences};
        case 4: return {kSql};
        case 5:
        case 12: return {kFiles, kSql};
        case 6: return {kSql, kPreferences};
        case 14: return {kFiles, kSql, kPreferences};
        default: return {};
    }
}

}  // namespace

KvDataConfig& KvDataConfig::Instance() {
    return App().Slot<KvDataConfig>();
}

void KvData::SetString(const std::string& key, const std::string& value) {
    std::vector<Backend> backends = Backends();
    const bool preferencesFirst =
        KvDataConfig::Instance().saveType == (KvDataSaveType::PlayerPrefs | KvDataSaveType::File);
    // The list has two entries in this case, so front and back exist and the preferences are
    // written before the file. The value 3 keeps the file first.
    if (preferencesFirst) std::swap(backends.front(), backends.back());
    for (const Backend& backend : backends) backend.write(key, value);
}

void KvData::SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

void KvData::SetLong(const std::string& key, std::int64_t value) {
    SetString(key, std::to_string(value));
}

void KvData::SetFloat(const std::string& key, float value) {
    // fmt writes the shortest text that reads back as the same float, "0.1" for 0.1f, where
    // std::to_string would cut small numbers to six decimals.
    SetString(key, fmt::format("{}", value));
}

std::string KvData::GetString(const std::string& key, const std::string& defaultValue) {
    for (const Backend& backend : Backends()) {
        std::string value = backend.read(key, defaultValue);
        // A stored value equal to the default counts as absent. With the default "0", a file
        // holding "0" is passed over and "5" from the preferences is returned.
        if (value != defaultValue) return value;
    }
    return defaultValue;
}

int KvData::GetInt(const std::string& key, int defaultValue) {
    return EngineExtensions::ToInt(GetString(key, std::to_string(defaultValue)));
}

std::int64_t KvData::GetLong(const std::string& key, std::int64_t defaultValue) {
    return EngineExtensions::ToLong(GetString(key, std::to_string(defaultValue)));
}

float KvData::GetFloat(const std::string& key, float defaultValue) {
    return EngineExtensions::ToFloat(GetString(key, fmt::format("{}", defaultValue)));
}

bool KvData::HasKey(const std::string& key) {
    return SqlMgr::Instance().HasKey(key) || Preferences::Instance().HasKey(key);
}

}  // namespace lantern

/*
 * Holds the map from a bundle's plain name to its full name and hash, which Parse reads from a
 * comma-separated text resource and GetAbConfig looks up.
 */
#include "assets/asset_config.h"

#include <sstream>

#include "engine/application.h"
#include "engine/base/platform_log.h"
#include "engine/io/bundle_file.h"
#include "engine/io/resources.h"

namespace lantern::Kestrin::Asset {
namespace {

constexpr std::size_t kMd5Length = 32;

}  // namespace

AssetConfig& AssetConfig::Instance() {
    return App().Slot<AssetConfig>();
}

void AssetConfig::Parse() {
    // Starts from an empty map even if the resource is missing, so lookups after Parse never give
    // null.
    NameMap& map = Instance().m_ABNameMap.emplace();
    std::istringstream items(Resources::LoadText(kBundleNameMap).value_or(""));
    for (std::string item; std::getline(items, item, ',');) {
        if (item.empty()) continue;
        // Splits at the last underscore, so "big_rooms_" and 32 more characters give the name
        // "big_rooms". Of a longer tail only the first 32 become the hash, while RealName keeps
        // the whole item.
        const std::size_t mark = item.rfind('_');
        if (mark == std::string::npos || item.size() - mark - 1 < kMd5Length) {
            PlatformLog::Warning("Skipping the malformed item \"" + item + "\" of the bundle name map");
            continue;
        }
        const std::string name = item.substr(0, mark);
        map[name] = {.ABName = name, .Md5 = item.substr(mark + 1, kMd5Length), .RealName = item};
    }
}

const ABConfig* AssetConfig::GetAbConfig(const std::string& name) {
    std::optional<NameMap>& map = Instance().m_ABNameMap;
    // An unknown name is added with an empty hash and itself as its real name.
    return map ? &map->try_emplace(name, ABConfig{name, "", name}).first->second : nullptr;
}

void LogProgress(std::string_view text) {
    if (AssetConfig::Instance().ShowLog) PlatformLog::Info(text);
}

}  // namespace lantern::Kestrin::Asset

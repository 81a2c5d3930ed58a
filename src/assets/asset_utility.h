#pragma once

#include <filesystem>
#include <string>

namespace lantern {
class Node;
}

// Where the loader's files and objects are.
namespace lantern::Kestrin::Asset::AssetUtility {

// The folder of the bundles for the platform this program is built for, whatever device it presents itself as.
std::string GetPlatformName();

// A bundle's file in the build, or with no name their folder.
std::filesystem::path GetAbPath(const std::string& fileName);
// A bundle file's address on the content server.
std::string GetRemoteUrl(const std::string& realName);

// The downloaded copy of a bundle, and the preference that holds its MD5.
std::filesystem::path GetCachePath(const std::string& abName);
std::string GetCacheKey(const std::string& abName);

// The object of that name, made to survive scene loads if there is none.
Node& GetGroup(const std::string& name);

// Whole milliseconds since 1970.
double NowTime();

}  // namespace lantern::Kestrin::Asset::AssetUtility

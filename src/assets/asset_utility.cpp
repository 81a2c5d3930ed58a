/*
 * Works out where a bundle lies: in the build, on the content server and in the download cache,
 * and supplies the loader's group objects and clock. The platform's name is a folder both in the
 * build and on the server, so the two must be laid out alike.
 */
#include "assets/asset_utility.h"

#include "assets/asset_config.h"
#include "core/component_singleton.h"
#include "engine/application.h"
#include "engine/application_setup.h"
#include "engine/base/time.h"
#include "engine/io/bundle_file.h"

namespace lantern::Kestrin::Asset::AssetUtility {

std::string GetPlatformName() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    // Must come before the `__APPLE__` test, since that macro is defined for iOS builds too.
    return "iOS";
#elif defined(__APPLE__)
    return "OSX";
#elif defined(_WIN32)
    return "Windows";
#elif defined(__EMSCRIPTEN__)
    return "WebGL";
#else
    return std::string(kBundleFolder);
#endif
}

std::filesystem::path GetAbPath(const std::string& fileName) {
    std::filesystem::path folder = App().Setup().contentDir / GetPlatformName();
    if (fileName.empty()) return folder;
    // Takes a bundle's name or its file name: a file name that the map lacks is entered as itself
    // and comes back unchanged.
    const ABConfig* config = AssetConfig::GetAbConfig(fileName);
    return folder / (config ? config->RealName : fileName);
}

std::string GetRemoteUrl(const std::string& realName) {
    std::string server = AssetConfig::Instance().cdnUrl_AppRemote;
    // "cdn" and "cdn/" both lead to "cdn/StreamingAssets/Android/ui" for the file "ui" on Android.
    if (!server.empty() && !server.ends_with('/')) server += '/';
    return server + "StreamingAssets/" + GetPlatformName() + "/" + realName;
}

std::filesystem::path GetCachePath(const std::string& abName) {
    // Filed under the bundle's name, not its file name, so a new download replaces the old one.
    // Which version is there can be told from the preference under GetCacheKey.
    return App().Setup().dataDir / "abRes" / abName;
}

std::string GetCacheKey(const std::string& abName) {
    return "md5_" + abName;
}

Node& GetGroup(const std::string& name) {
    return *Core::ComponentSingletonCreator::FindSceneObject(name, true, true);
}

double NowTime() {
    const auto sinceEpoch = Time::DeviceClock().time_since_epoch();
    return static_cast<double>(std::chrono::round<std::chrono::milliseconds>(sinceEpoch).count());
}

}  // namespace lantern::Kestrin::Asset::AssetUtility

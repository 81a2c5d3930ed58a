#include "platform/desktop/desktop_device.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/base/platform_log.h"
#include "engine/io/resources.h"
#include "platform/desktop/desktop_java.h"
#include "platform/desktop/desktop_system.h"
#include "platform/desktop/logged_reporting.h"
#include "platform/desktop/practice_store.h"
#include "platform/desktop/stand_in_ads.h"
#include "platform/device.h"

namespace lantern {

void InstallDesktopDevice() {
    const auto system = std::make_shared<DesktopSystem>();
    Device::Instance() = {
        .platform = RuntimePlatform::Android,
        .java = std::make_shared<DesktopJava>(system),
        .system = system,
        .notifications = std::make_shared<LocalNotifications>(),
        .ads = std::make_shared<StandInAds>(),
        .store = std::make_shared<PracticeStore>(),
        .analytics = std::make_shared<LoggedAnalytics>(),
        .crashReporter = std::make_shared<LoggedCrashReporter>(),
    };
}

DesktopHost& DesktopHost::Instance() {
    return App().Slot<DesktopHost>();
}

DesktopHost DesktopHost::System() {
    return {.openInBrowser = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; },
            .copyToClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); }};
}

DesktopSetting DesktopSetting::Load() {
    try {
        const auto json = nlohmann::json::parse(Resources::LoadText("Desktop").value_or("{}"));
        return {json.value("packageName", ""), json.value("permissions", ""), json.value("interstitials", false),
                json.value("deviceId", "")};
    } catch (const nlohmann::json::exception& error) {
        PlatformLog::Error(std::string("The setting Desktop cannot be read: ") + error.what());
        return {};
    }
}

void LogInPlaceOfDevice(const std::string& what) {
    PlatformLog::Info("[desktop] " + what);
}

}  // namespace lantern

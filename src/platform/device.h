#pragma once

#include <memory>
#include <string>

#include "platform/ad_network.h"
#include "platform/app_store.h"
#include "platform/java_bridge.h"
#include "platform/reporting.h"
#include "platform/system_services.h"

namespace lantern {

enum class RuntimePlatform { Android, IOS, OSXPlayer, WindowsPlayer, WebGLPlayer, Other };

// The phone that the game runs on: every service of it that the game may ask for. The launcher fills it before the
// scene loads, and a test may then replace any member.
struct Device {
    static Device& Instance();

    RuntimePlatform platform = RuntimePlatform::Other;
    std::string model = "Desktop";
    std::shared_ptr<JavaBridge> java;
    std::shared_ptr<SystemServices> system;
    std::shared_ptr<LocalNotifications> notifications;
    std::shared_ptr<AdNetwork> ads;
    std::shared_ptr<AppStore> store;
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<CrashReporter> crashReporter;
};

// Opens a web address in the system browser. The player is told when there is none to open.
void OpenURL(const std::string& url);

}  // namespace lantern

#include "platform/desktop/desktop_system.h"

#include <random>
#include <sstream>

#include <fmt/core.h>

#include "engine/io/preferences.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/device_dialog.h"

namespace lantern {

std::string DesktopSystem::DeviceId() {
    if (std::string fixed = DesktopSetting::Load().deviceId; !fixed.empty()) return fixed;
    constexpr const char* kKey = "desktopDeviceId";
    Preferences& preferences = Preferences::Instance();
    if (!preferences.HasKey(kKey)) {
        std::random_device dice;
        preferences.SetString(kKey, fmt::format("{:08x}{:08x}{:08x}{:08x}", dice(), dice(), dice(), dice()));
    }
    return preferences.GetString(kKey);
}

void DesktopSystem::OpenURL(const std::string& url) {
    if (url.empty()) {
        DeviceDialog::Open("Device_NoLink");
        return;
    }
    const auto& openInBrowser = DesktopHost::Instance().openInBrowser;
    if (!openInBrowser) return LogInPlaceOfDevice("Open " + url);

    // The desktop would as gladly open a file or start a program.
    const bool isWebPage = url.starts_with("https://") || url.starts_with("http://");
    if (!isWebPage || !openInBrowser(url)) DeviceDialog::Open("Device_NoBrowser", {url});
}

void DesktopSystem::Grant(const std::string& permissions) {
    LogInPlaceOfDevice("Granted " + permissions);
    std::istringstream names(permissions);
    for (std::string name; std::getline(names, name, ',');) m_Granted.insert(name);
}

}  // namespace lantern

#pragma once

#include <functional>
#include <string>

namespace lantern {

// Makes the device a computer that stands in for an Android phone. Nothing of it leaves the machine.
void InstallDesktopDevice();

// What that device may do beyond the game's own window. Left empty, as in tests and replays, each is a line in the log.
struct DesktopHost {
    static DesktopHost& Instance();

    // The player's own browser and clipboard.
    static DesktopHost System();

    std::function<bool(const std::string& url)> openInBrowser;
    std::function<void(const std::string& text)> copyToClipboard;
};

// What a phone would know by itself, from the resource "Desktop".
struct DesktopSetting {
    static DesktopSetting Load();

    std::string packageName;
    std::string permissions;     // those that the application declares, separated by commas
    bool interstitials = false;  // whether the ad network has any
    std::string deviceId;        // one that outlasts a reinstall, as a phone's does
};

// Writes to the log what a phone would have done.
void LogInPlaceOfDevice(const std::string& what);

}  // namespace lantern

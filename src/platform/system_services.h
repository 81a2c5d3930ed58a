#pragma once

#include <functional>
#include <string>

namespace lantern {

// What the operating system does for any application.
class SystemServices {
public:
    virtual ~SystemServices() = default;

    virtual void OpenURL(const std::string& url) = 0;

    // Whether the player has granted a runtime permission.
    virtual bool HasPermission(const std::string& permission) const = 0;

    virtual bool SupportsAstc6x6() const = 0;
};

// The notifications that the application has put in the device's tray.
class LocalNotifications {
public:
    // The service calls this on the main thread when the player taps one.
    void Click(int notificationId) const {
        if (onClick) onClick(notificationId);
    }

    std::function<void(int notificationId)> onClick;
};

}  // namespace lantern

#pragma once

#include <set>
#include <string>

#include "platform/system_services.h"

namespace lantern {

// A computer's side of the system services. It guards nothing with permissions, so it grants each when asked.
class DesktopSystem : public SystemServices {
public:
    // Unless the settings fix one, it is made up on first use and kept with the player's files.
    static std::string DeviceId();

    void OpenURL(const std::string& url) override;
    bool HasPermission(const std::string& permission) const override { return m_Granted.contains(permission); }
    bool SupportsAstc6x6() const override { return false; }

    // Takes names separated by commas.
    void Grant(const std::string& permissions);

private:
    std::set<std::string> m_Granted;
};

}  // namespace lantern

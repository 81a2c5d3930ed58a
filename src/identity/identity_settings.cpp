#include "identity/identity_settings.h"

#include "sdk/settings_resource.h"

namespace lantern {

IdentitySettings& IdentitySettings::Setting() {
    return K_SDK::KeptSetting<IdentitySettings>("Identity/Services");
}

}  // namespace lantern

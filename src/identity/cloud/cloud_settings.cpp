#include "identity/cloud/cloud_settings.h"

#include "sdk/settings_resource.h"

namespace lantern {

CloudSettings& CloudSettings::Setting() {
    return K_SDK::KeptSetting<CloudSettings>("Identity/Cloud");
}

}  // namespace lantern

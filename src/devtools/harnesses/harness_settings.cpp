#include "devtools/harnesses/harness_settings.h"

#include "sdk/settings_resource.h"

namespace lantern {

HarnessSettings& HarnessSettings::Setting() {
    return K_SDK::KeptSetting<HarnessSettings>("Developer/Harnesses");
}

}  // namespace lantern

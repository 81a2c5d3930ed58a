#include "platform/components.h"

#include "engine/scene/component_registry.h"
#include "platform/desktop/device_dialog.h"

namespace lantern {

void RegisterPlatform(ComponentRegistry& registry) {
    registry.Add<DeviceDialog>("DeviceDialog").Add<AdCard>("AdCard").Add<Spinner>("Spinner");
}

}  // namespace lantern

/*
 * Keeps the Device in a slot of the application and opens web addresses through its system
 * service, which must be set by then.
 */
#include "platform/device.h"

#include "engine/application.h"

namespace lantern {

Device& Device::Instance() {
    return App().Slot<Device>();
}

void OpenURL(const std::string& url) {
    Device::Instance().system->OpenURL(url);
}

}  // namespace lantern

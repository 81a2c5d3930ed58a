#pragma once

#include <algorithm>

#include <gmock/gmock.h>

#include "core/log.h"
#include "engine/scene/scene.h"
#include "platform/desktop/device_dialog.h"
#include "platform/device.h"
#include "sdk/ksdk.h"
#include "support/app_test.h"
#include "support/folders.h"

namespace lantern::K_SDK {

// A test with the shipped settings and the desktop device, on a device whose clock stands still. The information lines
// are on, and nothing of the SDK layer has started.
class SdkLayerTest : public AppTest {
protected:
    static constexpr std::int64_t kDeviceTime = 1'700'000'000;  // Tuesday 14 November 2023, 22:13:20 UTC

    SdkLayerTest() {
        m_Setup.contentDir = GameContentDir();
        m_Setup.deviceClock = [] { return std::chrono::system_clock::from_time_t(kDeviceTime); };
        m_Setup.utcOffset = std::chrono::seconds(0);
        Restart();
        Log::SetForceOpenLog(true);
    }

    static DeviceDialog* Dialog() { return Scene::Instance().FindComponent<DeviceDialog>(); }

    auto TimesLogged(const std::string& text) const {
        return std::ranges::count_if(LogLines(), [&](const std::string& line) { return line.find(text) != line.npos; });
    }
};

}  // namespace lantern::K_SDK

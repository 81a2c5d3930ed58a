#pragma once

#include <string>

#include "platform/reporting.h"

namespace lantern {

// The identity module stores this preference once the player is verified. Until then analytics stay off on the
// domestic channels.
inline constexpr const char* kVerifiedPreference = "AuthenticationSuc";

namespace AnalyzeInit {

// Starts the services that this channel's settings have ids for.
void Init();

}  // namespace AnalyzeInit

namespace TalkingDataInit {

// Starts the analytics service. Only the first call of a run does anything, even if it finds no id.
void Init();
bool IsInit();

}  // namespace TalkingDataInit

// The build carries neither of these two: they only check their settings.

namespace UmengInit {

void Init();

}  // namespace UmengInit

namespace BeaconAction {

void Init();
inline void Event(const std::string& /*actionId*/, const AnalyticsParameters& /*parameters*/) {}

}  // namespace BeaconAction
}  // namespace lantern

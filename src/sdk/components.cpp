/*
 * Puts the SDK layer's three components into the registry, each under the name that scenes can
 * use.
 */
#include "sdk/components.h"

#include "engine/scene/component_registry.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ksdk.h"
#include "sdk/native/native_call_back.h"

namespace lantern {

void RegisterSdk(ComponentRegistry& registry) {
    registry.Add<KSDK>("KSDK").Add<NativeCallBack>("NativeCallBack").Add<AdManager>("AdManager");
}

}  // namespace lantern

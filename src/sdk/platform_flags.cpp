/*
 * Answers the platform questions that need run-time data. The channel and debug flags come from
 * Tools and the runtime platform from the device, while the rest is kept in the application's
 * slot.
 */
#include "sdk/platform_flags.h"

#include "core/log.h"
#include "engine/application.h"
#include "engine/base/enum_names.h"
#include "platform/device.h"
#include "sdk/tools.h"

namespace lantern::K_SDK {
namespace {

// The three values are independent: SetPlatformEnum(Brell_cn) changes neither flag.
struct State {
    bool isBrellOverseas = false;
    bool isQvx = false;
    PlatformEnum variant = PlatformEnum::QVX;
};

}  // namespace

bool Platform::IsGooglePlay() {
    return Tools::GetChannelID() == ChannelID::C_GooglePlay;
}

bool Platform::IsDebug() {
    return Tools::IsDev();
}

bool Platform::IsRuntimeAndroid() {
    return Device::Instance().platform == RuntimePlatform::Android;
}

bool Platform::IsBrell_overseas() {
    return App().Slot<State>().isBrellOverseas;
}

void Platform::SetIsBrell_overseas(bool value) {
    App().Slot<State>().isBrellOverseas = value;
}

bool Platform::IsQvx() {
    return App().Slot<State>().isQvx;
}

void Platform::SetIsQvx(bool value) {
    App().Slot<State>().isQvx = value;
}

PlatformEnum Platform::PlatformEnum() {
    return App().Slot<State>().variant;
}

// The parameter type needs its namespace, because inside Platform the plain name means the method.
void Platform::SetPlatformEnum(K_SDK::PlatformEnum value) {
    App().Slot<State>().variant = value;
    Log::i("==设置PlatformEnum:" + lantern::EnumName(value));
}

}  // namespace lantern::K_SDK

/*
 * Describes the build through constants that code can branch on, and through a few values read or
 * set at run time. The constants are fixed for an Android build; the stored flags and the variant
 * can change during a run.
 */
#pragma once

#include <array>

namespace lantern::K_SDK {

// The variants of the SDK layer.
enum class PlatformEnum { QVX, IOS_cn, IOS_GP, Brell_cn, Other };
// The names must follow the order of the enum: Brell_cn has value 3 and its name stands at index
// 3.
constexpr auto EnumNames(PlatformEnum) {
    return std::array{"QVX", "IOS_cn", "IOS_GP", "Brell_cn", "Other"};
}

// What this build is. Only IsRuntimeAndroid asks the device.
class Platform {
public:
    static constexpr bool IsAndroid() { return true; }
    static constexpr bool IsiOS() { return false; }
    // Being false, it makes KSDK::ShowWeb take the in-game web view.
    static constexpr bool IsEditor() { return false; }
    static constexpr bool IsWebGL() { return false; }
    static constexpr bool IsQVXQuick() { return false; }
    static constexpr bool IsBugly() { return false; }
    static constexpr bool IsTalkingData() { return false; }
    static constexpr bool IsUmeng() { return false; }
    static constexpr bool IsBeacon() { return false; }
    static constexpr bool IsBrell() { return false; }

    static bool IsGooglePlay();
    static bool IsDebug();
    static bool IsRuntimeAndroid();

    static bool IsBrell_overseas();
    static void SetIsBrell_overseas(bool value);
    static bool IsQvx();
    static void SetIsQvx(bool value);
    static K_SDK::PlatformEnum PlatformEnum();
    static void SetPlatformEnum(K_SDK::PlatformEnum value);
};

}  // namespace lantern::K_SDK

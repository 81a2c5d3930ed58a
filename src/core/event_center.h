#pragma once

#include <any>
#include <array>
#include <functional>
#include <string>

#include "engine/base/enum_names.h"
#include "engine/base/ref.h"

namespace lantern::K_SDK {

enum class EventCenterName {
    PlayVideoName,
    PlayInterstitialName,
    RewardComplete,
    RewardClose,
    RewardFail,
    InterstitialClose,
    AdClose,
    PlayAd,
    TopOnEcpm,
    UserInfo,
    LoginOut,
    SwitchAccount,
    IDFA,
    LanguageChanged,
    OnUserDataSignError,
    Ecpm,
    ADSourceName,
};

constexpr auto EnumNames(EventCenterName) {
    return std::array{"PlayVideoName",
                      "PlayInterstitialName",
                      "RewardComplete",
                      "RewardClose",
                      "RewardFail",
                      "InterstitialClose",
                      "AdClose",
                      "PlayAd",
                      "TopOnEcpm",
                      "UserInfo",
                      "LoginOut",
                      "SwitchAccount",
                      "IDFA",
                      "LanguageChanged",
                      "OnUserDataSignError",
                      "Ecpm",
                      "ADSourceName"};
}

// One subscription. It ends with its owner.
struct EventStruct {
    Ref<const Object> regTaget;
    std::function<void(const std::any& args)> action;
};

// Events by name, delivered at once and in the order of subscribing. Main thread only: a worker posts its send.
// A callback may subscribe and unsubscribe; both take effect within the send under way.
class EventCenter {
public:
    using Owner = decltype(EventStruct::regTaget);
    using Callback = decltype(EventStruct::action);

    static void AddEvent(Owner regTaget, const std::string& name, Callback action);
    // Makes this the only subscription of the name.
    static void SetEvent(Owner regTaget, const std::string& name, Callback action);
    static void RemoveEvent(const Owner& regTaget);
    static void SendEvent(const std::string& name, const std::any& args = {});

    static void AddEvent(Owner regTaget, EventCenterName name, Callback action);
    static void SetEvent(Owner regTaget, EventCenterName name, Callback action);
    static void SendEvent(EventCenterName name, const std::any& args = {});

    // An argument that is a text; empty for any other.
    static std::string TextOf(const std::any& args);
};

}  // namespace lantern::K_SDK

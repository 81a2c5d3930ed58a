#pragma once

#include <string>
#include <string_view>

#include "core/component_singleton.h"
#include "platform/java_bridge.h"

namespace lantern {

// The bridge to the TapTap SDK, which verifies the player in place of our own pop-up where its app is installed.
class TapTap : public Kestrin::Core::ComponentSingleton<TapTap> {
public:
    static constexpr Kestrin::Core::ComponentSingletonAttribute kPlacement{"K_SDK/TapTap"};

    static void Describe(Schema<TapTap>& schema);

    bool TapTapInit(const std::string& clientId);
    bool isInit() const { return m_IsInit; }

    // These are answered through NativeLoginCallBack.
    void TapTapLogin() { Call("TapTapLogin"); }
    void GetAccessToken() { Call("GetAccessToken"); }
    void GetCurrentProfile() { Call("GetCurrentProfile"); }

    // Starts the SDK's verification; `endCall` runs once, when it has passed.
    void TapTapAnti(Action endCall);

    // The device's messages.
    void AntiState(const std::string& code);
    void NativeLoginCallBack(const std::string& info);

    void OnApplicationPause(bool paused) override { Call(paused ? "leaveGame" : "enterGame"); }

private:
    bool Connect(const std::string& clientId);
    void Failed(std::string_view message);
    void Call(const std::string& method, const JavaArguments& arguments = {}) const;

    bool m_HasAdapter = false;
    bool m_IsInit = false;
    bool m_IsVerifying = false;
    Action m_AntiEndCall;
};

}  // namespace lantern

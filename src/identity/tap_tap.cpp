#include "identity/tap_tap.h"

#include <algorithm>
#include <array>
#include <exception>

#include <fmt/core.h>

#include "core/helpers/text.h"
#include "core/log.h"
#include "engine/scene/schema.h"
#include "identity/auth_data.h"
#include "platform/device.h"
#include "sdk/ksdk.h"
#include "sdk/platform_flags.h"
#include "sdk/tools.h"

namespace lantern {
namespace {

constexpr std::array kSkippedChannels{"HYKB", "M4399", "MMY"};
constexpr int kPassed = 500;
constexpr int kStartAgain = 9002;

}  // namespace

void TapTap::Describe(Schema<TapTap>& schema) {
    schema.Method("AntiState", &TapTap::AntiState).Method("NativeLoginCallBack", &TapTap::NativeLoginCallBack);
}

bool TapTap::TapTapInit(const std::string& clientId) {
    try {
        m_IsInit = Connect(clientId);
    } catch (const std::exception& error) {
        Failed(error.what());
    } catch (...) {
        // Whatever the device threw, the flow goes on without the bridge.
        Failed("an unknown error");
    }
    return m_IsInit;
}

// A handle made before the failure is kept, as it always is, so that pauses still reach the bridge.
void TapTap::Failed(std::string_view message) {
    Log::w("初始化TapTap失败 " + std::string(message));
    m_IsInit = false;
}

bool TapTap::Connect(const std::string& clientId) {
    if (!K_SDK::Platform::IsRuntimeAndroid()) return false;
    if (std::ranges::count(kSkippedChannels, KSDK::ChannelName()) > 0) {
        Log::i("渠道[" + KSDK::ChannelName() + "]跳过TapTap初始化");
        return false;
    }
    m_HasAdapter = true;
    if (clientId.empty()) {
        Log::w("== TapTap ClientID is NULL");
        return false;
    }
    Call("TapTapInit", {clientId});
    return true;
}

void TapTap::TapTapAnti(Action endCall) {
    m_AntiEndCall = std::move(endCall);
    m_IsVerifying = true;
    Call("TapTapAnti", {K_SDK::Tools::GetTkID()});
}

void TapTap::AntiState(const std::string& code) {
    Log::i("[NativeLog]" + code);
    if (!m_IsVerifying) return;
    const int state = EngineExtensions::ToInt(code);
    if (state == kStartAgain) TapTapAnti(m_AntiEndCall);
    if (state != kPassed) return;

    m_IsVerifying = false;
    if (const Action endCall = std::exchange(m_AntiEndCall, nullptr)) endCall();
    AuthData::SaveAuthentication();
}

void TapTap::NativeLoginCallBack(const std::string& info) {
    if (info == "LoginCancel" || info == "LoginError") return;
    // Only its size, as it holds an access token.
    Log::i(fmt::format("== TapTap Login Info:({} bytes)", info.size()));
}

void TapTap::Call(const std::string& method, const JavaArguments& arguments) const {
    if (m_HasAdapter) Device::Instance().java->CallStatic(kJavaTapTapClass, method, arguments);
}

}  // namespace lantern

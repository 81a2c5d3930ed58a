/*
 * Receives the ad messages that the device sends by method name and passes them on as events or
 * log lines. Create() hangs the component under "K_SDK", and Instance() only looks it up, so it is
 * null until Create() has found that object. Listeners subscribe through EventCenter and need not
 * know this class.
 */
#include "sdk/native/native_call_back.h"

#include "core/event_center.h"
#include "core/log.h"
#include "engine/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"

namespace lantern {
namespace {

using K_SDK::EventCenter;
using K_SDK::EventCenterName;

struct State {
    Ref<NativeCallBack> instance;
};

}  // namespace

// The device addresses these methods by string, so the names must not change with the C++ ones.
void NativeCallBack::Describe(Schema<NativeCallBack>& schema) {
    schema.Method("InterstitialClose", &NativeCallBack::InterstitialClose)
        .Method("RewardClose", &NativeCallBack::RewardClose)
        .Method("RewardCallBack", &NativeCallBack::RewardCallBack)
        .Method("InitCallBack", &NativeCallBack::InitCallBack)
        .Method("AdLog", &NativeCallBack::AdLog);
}

// Does not look for an existing component: each successful call adds a node, and Instance() then
// returns the newest.
void NativeCallBack::Create() {
    if (Node* root = Scene::Instance().Find("K_SDK")) {
        App().Slot<State>().instance = Node::Create("NativeCallBack", root).AddComponent<NativeCallBack>();
    }
}

NativeCallBack* NativeCallBack::Instance() {
    return App().Slot<State>().instance.Get();
}

void NativeCallBack::InterstitialClose(const std::string&) {
    EventCenter::SendEvent(EventCenterName::InterstitialClose);
}

void NativeCallBack::RewardClose(const std::string&) {
    EventCenter::SendEvent(EventCenterName::RewardClose);
}

// Sent as RewardComplete, apart from RewardClose, so listeners can tell an earned reward from a
// closed ad.
void NativeCallBack::RewardCallBack(const std::string&) {
    EventCenter::SendEvent(EventCenterName::RewardComplete);
}

void NativeCallBack::InitCallBack(const std::string& text) {
    Log::i("===InitCallBack:" + text);
}

void NativeCallBack::AdLog(const std::string& text) {
    Log::i("[NativeLog]" + text);
}

}  // namespace lantern

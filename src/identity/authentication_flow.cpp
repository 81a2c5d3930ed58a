#include "identity/authentication_flow.h"

#include <algorithm>
#include <array>

#include "core/build_setting.h"
#include "core/helpers/text.h"
#include "core/storage/user_data.h"
#include "identity/auth_data.h"
#include "identity/cloud/cos_mgr.h"
#include "identity/id_number.h"
#include "identity/popups/consent.h"
#include "identity/popups/minors.h"
#include "identity/popups/root.h"
#include "identity/popups/verification.h"
#include "identity/tap_tap.h"
#include "sdk/ksdk.h"
#include "sdk/platform_flags.h"
#include "sdk/tools.h"

namespace lantern::Authentication_Flow {
namespace {

using Kestrin::Core::UserData;
namespace Tools = K_SDK::Tools;

// These stores verify their players themselves.
constexpr std::array kSkippedChannels{"M233", "Oppo", "MMY", "Vivo"};

struct FlowState {
    Ref<Node> rootNode;
    Ref<AuthenticationRoot> root;  // missing when the caller supplied the node
    bool isInit = false;
};

FlowState& State() {
    return App().Slot<FlowState>();
}

// The root's own event system stays on only in a scene that has none.
void CreateRoot() {
    State().root = CreateFromResource<AuthenticationRoot>("Prefab/AuthenticationRoot", nullptr);
    State().rootNode = State().root->GetNode();
    AuthenticationRoot::YieldEventSystem(State().rootNode->Find("EventSystem"));
}

void InitRoot(Node* rootTrans) {
    if (rootTrans) {
        if (State().root && State().rootNode != rootTrans) DestroyRoot(true);
        State().rootNode = rootTrans;
    } else if (!State().rootNode && !isAuth()) {
        CreateRoot();
    }
    State().isInit = true;
}

void EnsureInit() {
    if (!CheckInit()) InitRoot(nullptr);
}

void SetBackdrop(void (AuthenticationRoot::*setColor)()) {
    if (AuthenticationRoot* root = State().root.Get()) (root->*setColor)();
}

// The caller's next step may have opened a pop-up, which must not go down with the root.
void Finish(const Action& endCall) {
    if (endCall) endCall();
    const auto isOpenPop = [](const Node* child) {
        return child->IsActiveSelf() && child->GetComponent<IdentityPop>();
    };
    if (State().rootNode && std::ranges::none_of(State().rootNode->Children(), isOpenPop)) DestroyRoot(true);
}

bool IsTapTapUsable() {
    return Tools::isAppInstalled(IdentitySettings::Setting().tapTapPackage) && TapTap::Instance()->isInit();
}

void MergeFetchedRecord(const CosRet&) {
    if (const auto fetched = UserData::ParseData()) {
        UserData& cached = UserData::GetData();
        for (const auto member : {&UserData::idName, &UserData::idNumber, &UserData::tkId}) {
            if ((cached.*member).value_or("").empty()) cached.*member = (*fetched).*member;
        }
    }
    AuthData::SaveGetCosUserState();
}

}  // namespace

bool isAuth() {
    return AuthData::IsAuthenticationSuc();
}

bool isNonage() {
    return Pop_NonageTip::CalculateAge(AuthData::GetIDNumber()) < IdNumber::kAdultAge;
}

void Init(Node* rootTrans, bool isReqPermissions, const std::string& taptapClientID) {
    InitRoot(rootTrans);
    if (!IsTapTapUsable() && !AuthData::IsGetCosUser()) CosMgr::Instance().GetUser(MergeFetchedRecord);
    TapTap::Instance()->TapTapInit(taptapClientID);
    if (isReqPermissions && !AuthData::IsAgreement()) Tools::RequestPermissions(Tools::GetPermisions());
}

bool CheckInit() {
    return State().isInit;
}

void ShowPrivacyPop(Action endCall) {
    EnsureInit();
    const Action consented = [endCall = std::move(endCall)] {
        SetBackdrop(&AuthenticationRoot::SetBgColorClear);
        if (endCall) endCall();
    };
    if (IsEn() || K_SDK::Platform::IsRuntimeAndroid()) {
        AuthData::SaveAgreement("1");
        return Finish(consented);
    }
    if (AuthData::IsAgreement()) return consented();

    Node& content = RootTransform();
    SetBackdrop(&AuthenticationRoot::SetBgColorBack);
    Pop_PermissionsRequest::IfNeedOpen(SplitAt(Tools::GetPermisions(), ','), content, consented);
}

void ShowAuthenticationPop(Action endCall, bool showQuickService) {
    EnsureInit();
    const Action last = [endCall = std::move(endCall)] { Finish(endCall); };
    if (IsEn() || std::ranges::count(kSkippedChannels, KSDK::ChannelName()) > 0) {
        AuthData::SaveAuthentication();
        return last();
    }
    if (IsTapTapUsable()) return TapTap::Instance()->TapTapAnti(last);

    Node& content = RootTransform();
    SetBackdrop(&AuthenticationRoot::SetBgColorHalfBack);
    Pop_Authentication::IfNeedOpen(
        content, [last] { Pop_NonageTip::IfNeedOpen(RootTransform(), last); }, showQuickService);
}

void CheckIsAuthentication() {
    // Without this the pop-ups' toasts would stay silent for a caller that came here first.
    EnsureInit();
    const UserData& record = UserData::GetData(false);
    if (isAuth()) return CheckIsNonage();
    if (!record.idName.value_or("").empty() && !record.idNumber.value_or("").empty()) {
        // Even over an open verification pop-up, which IfNeedOpen would leave alone.
        Pop_AlreadyRegister::Open(RootTransform(), CheckIsNonage);
        return;
    }
    Pop_Authentication::IfNeedOpen(RootTransform(), CheckIsNonage, true);
}

void CheckIsNonage() {
    AuthData::SaveAuthenticationSuc();
    KSDK::Instance()->Init();
    Pop_NonageTip::IfNeedOpen(RootTransform(), nullptr);
}

bool IsEn() {
    if (!Kestrin::Core::BuildSetting::IsOverseas()) return false;
    AuthData::SaveAuthentication();
    SetBackdrop(&AuthenticationRoot::SetBgColorClear);
    DestroyRoot(true);
    return true;
}

void OpenAgeTip(const std::string& str) {
    EnsureInit();
    Pop_AgeTip::Open(RootTransform(), str);
}

void ShowMsg(const std::string& msg) {
    if (CheckInit()) AuthenticationToast::Show(msg);
}

Node& RootTransform() {
    if (!State().rootNode) CreateRoot();
    Node& node = *State().rootNode;
    node.SetActive(true);
    AuthenticationRoot::YieldEventSystem(node.Find("EventSystem"));
    return node;
}

void DestroyRoot(bool isRemove) {
    Node* node = State().rootNode.Get();
    if (!node) return;
    node->SetActive(false);
    if (!isRemove) return;
    node->Destroy();
    State().rootNode = nullptr;
    State().root = nullptr;
}

}  // namespace lantern::Authentication_Flow

#include "identity/popups/consent.h"

#include <set>

#include <fmt/format.h>

#include "core/build_setting.h"
#include "core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "identity/auth_data.h"
#include "identity/authentication_flow.h"
#include "platform/device.h"
#include "sdk/ksdk.h"
#include "sdk/settings_resource.h"
#include "sdk/tools.h"

namespace lantern {
namespace {

constexpr int kTapsToSwitchLog = 5;

}  // namespace

void Sol_PermissionCell::Describe(Schema<Sol_PermissionCell>& schema) {
    schema.Field("name", &Sol_PermissionCell::m_Title)
        .Field("des", &Sol_PermissionCell::m_Des)
        .Field("icon", &Sol_PermissionCell::m_Icon);
}

void Sol_PermissionCell::Init(const PermissionItem& permissionItem) {
    m_Des->SetText(permissionItem.des);
    m_Title->SetText(permissionItem.name);
    m_Icon->SetSprite(Resources::Load<Sprite>(permissionItem.icon));
    m_Icon->SetEnabled(m_Icon->GetSprite() != nullptr);
}

void Pop_PermissionsRequest::Describe(Schema<Pop_PermissionsRequest>& schema) {
    using Pop = Pop_PermissionsRequest;
    schema.Field("Sol_PermissionCell", &Pop::m_CellTemplate)
        .Field("Tran_PermissionsContent", &Pop::m_PermissionsContent)
        .Field("Tran_Permission", &Pop::m_PermissionGroup)
        .Field("Tran_Empty", &Pop::m_EmptyGroup)
        .Field("Btn_Permissions", &Pop::m_BtnPermissions)
        .Field("Btn_Refuse", &Pop::m_BtnRefuse)
        .Method("Btn_OpenLog", &Pop::Btn_OpenLog);
}

void Pop_PermissionsRequest::IfNeedOpen(const std::vector<std::string>& permissions, Node& content,
                                        Action closeAction) {
    if (Instance()) return;
    if (AuthData::IsAgreement()) {
        if (closeAction) closeAction();
        return;
    }
    std::vector<std::string> waiting;
    for (const std::string& permission : permissions) {
        if (permission.empty() || Device::Instance().system->HasPermission(permission)) continue;
        Log::i("=====>PermissionsRequest:需要请求权限[" + permission + "]");
        waiting.push_back(permission);
    }
    Pop_PermissionsRequest& pop = Create("Prefab/Pop_PermissionsRequest", content, nullptr);
    pop.OnOpen(std::move(waiting), std::move(closeAction));
    pop.OnRefreshUI();
}

void Pop_PermissionsRequest::OnOpen(std::vector<std::string> waiteRequest, Action closeAction) {
    m_Cfg = K_SDK::LoadSetting<PermissionCfg>("Cfg/PermissionCfg").value_or(PermissionCfg());
    m_Waiting = std::move(waiteRequest);
    std::erase_if(m_Waiting, [this](const std::string& permission) { return !m_Cfg.Find(permission); });
    m_CloseAction = std::move(closeAction);
}

void Pop_PermissionsRequest::OnRefreshUI() {
    for (const Ref<Node>& cell : std::exchange(m_Cells, {})) cell->DestroyNow();
    std::set<const PermissionItem*> shown;
    for (const std::string& permission : m_Waiting) {
        const PermissionItem* group = m_Cfg.Find(permission);
        if (!shown.insert(group).second) continue;
        const Ref<Node> cell = m_Cells.emplace_back(m_CellTemplate->Instantiate(m_PermissionsContent.Get()));
        Ref(cell->GetComponent<Sol_PermissionCell>())->Init(*group);
    }
    m_BtnPermissions->SetInteractable(true);
    m_PermissionGroup->SetActive(!m_Waiting.empty());
    m_EmptyGroup->SetActive(m_Waiting.empty());
}

void Pop_PermissionsRequest::Btn_OpenLog() {
    m_TouchCount = (m_TouchCount + 1) % kTapsToSwitchLog;
    if (m_TouchCount == 0) Log::SetForceOpenLog(!Log::ForceOpenLog());
}

void Pop_PermissionsRequest::OnEnable() {
    Bind(m_BtnRefuse->OnClick(), [] { Authentication_Flow::ShowMsg("须同意才能进入游戏"); });
    Bind(m_BtnPermissions->OnClick(), [this] { Accept(); });

    const auto denied = [this](const std::string& permission) { OnAnswer(permission, false); };
    m_PermissionCallbacks = std::make_unique<PermissionCallbacks>();
    m_PermissionCallbacks->PermissionGranted.Add([this](const std::string& permission) { OnAnswer(permission, true); });
    m_PermissionCallbacks->PermissionDenied.Add(denied);
    m_PermissionCallbacks->PermissionDeniedAndDontAskAgain.Add(denied);
}

void Pop_PermissionsRequest::OnDisable() {
    SinglePop::OnDisable();
    m_PermissionCallbacks.reset();
}

void Pop_PermissionsRequest::Accept() {
    AuthData::SaveAgreement("1");
    m_Denied.clear();
    K_SDK::Tools::RequestPermissions(fmt::to_string(fmt::join(m_Waiting, ",")));
    m_BtnPermissions->SetInteractable(false);
    Closed();
}

void Pop_PermissionsRequest::OnAnswer(const std::string& permission, bool granted) {
    std::erase(m_Waiting, permission);
    if (!granted) m_Denied.push_back(permission);
    if (m_Waiting.empty()) Closed();
}

void UserPermissionRequest::Describe(Schema<UserPermissionRequest>& schema) {
    schema.Field("m_Button1", &UserPermissionRequest::m_Button1).Field("m_Button2", &UserPermissionRequest::m_Button2);
}

void UserPermissionRequest::OnEnable() {
    using Kestrin::Core::BuildSetting;
    Bind(m_Button1->OnClick(), [] {
        Log::i("点击 用户协议 按钮");
        KSDK::Instance()->ShowWeb(BuildSetting::TermsUrl());
    });
    Bind(m_Button2->OnClick(), [] {
        Log::i("点击 隐私政策 按钮");
        KSDK::Instance()->ShowWeb(BuildSetting::PrivacyUrl());
    });
}

}  // namespace lantern

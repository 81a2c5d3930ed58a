#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "identity/permissions.h"
#include "identity/popups/identity_pop.h"

namespace lantern {

// One group of permissions in the consent pop-up.
class Sol_PermissionCell : public Component {
public:
    static void Describe(Schema<Sol_PermissionCell>& schema);

    void Init(const PermissionItem& permissionItem);

private:
    Ref<Text> m_Title;
    Ref<Text> m_Des;
    Ref<Image> m_Icon;
};

// Asks for the player's consent, and lists the permissions that the device will then ask for. Only accepting closes it.
class Pop_PermissionsRequest : public SinglePop<Pop_PermissionsRequest> {
public:
    static void Describe(Schema<Pop_PermissionsRequest>& schema);

    // With consent already given it only runs `closeAction`.
    static void IfNeedOpen(const std::vector<std::string>& permissions, Node& content, Action closeAction);

    // A permission that no group describes is dropped.
    void OnOpen(std::vector<std::string> waiteRequest, Action closeAction);
    void OnRefreshUI();

    // A hidden switch: every fifth tap turns the log on or off.
    void Btn_OpenLog();

    // Null while the pop-up is inactive.
    PermissionCallbacks* Callbacks() const { return m_PermissionCallbacks.get(); }
    const std::vector<std::string>& Denied() const { return m_Denied; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Accept();
    void OnAnswer(const std::string& permission, bool granted);

    TemplatePtr m_CellTemplate;
    Ref<Node> m_PermissionsContent;
    Ref<Node> m_PermissionGroup;
    Ref<Node> m_EmptyGroup;
    Ref<Button> m_BtnPermissions;
    Ref<Button> m_BtnRefuse;

    std::vector<Ref<Node>> m_Cells;
    std::unique_ptr<PermissionCallbacks> m_PermissionCallbacks;
    PermissionCfg m_Cfg;
    std::vector<std::string> m_Waiting;
    std::vector<std::string> m_Denied;
    int m_TouchCount = 0;
};

// Two buttons, which open the terms of use and the privacy policy.
class UserPermissionRequest : public ControlListener {
public:
    static void Describe(Schema<UserPermissionRequest>& schema);

    void OnEnable() override;

private:
    Ref<Button> m_Button1;
    Ref<Button> m_Button2;
};

}  // namespace lantern

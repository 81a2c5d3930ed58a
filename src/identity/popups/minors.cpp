#include "identity/popups/minors.h"

#include "core/log.h"
#include "engine/scene/schema.h"
#include "identity/auth_data.h"
#include "identity/authentication_flow.h"
#include "identity/id_number.h"
#include "identity/play_time_rule.h"
#include "sdk/ksdk.h"
#include "sdk/tools.h"

namespace lantern {
namespace {

struct CheckerState {
    Ref<NonageChecker> instance;
};

}  // namespace

void Pop_NonageTip::Describe(Schema<Pop_NonageTip>& schema) {
    schema.Field("Btn_Know", &Pop_NonageTip::m_BtnKnow);
}

void Pop_NonageTip::IfNeedOpen(Node& content, Action closeAction) {
    if (!NonageChecker::Instance()) Node::Create("NonageChecker").AddComponent<NonageChecker>();
    if (Instance()) return;
    if (Authentication_Flow::isNonage()) return IsNotNonageTimeOpen(content, std::move(closeAction));
    Authentication_Flow::DestroyRoot(false);
    if (closeAction) closeAction();
}

void Pop_NonageTip::IsNotNonageTimeOpen(Node& content, Action closeAction) {
    AskWhetherMinorsMayPlay([parent = Ref(content), closeAction = std::move(closeAction)](bool mayPlay) {
        if (mayPlay) {
            if (closeAction) closeAction();
        } else if (!Instance()) {
            // The root may have been hidden or destroyed while the calendar was on its way.
            Open(parent && parent->IsActiveInHierarchy() ? *parent : Authentication_Flow::RootTransform(), closeAction);
        }
    });
}

void Pop_NonageTip::Open(Node& content, Action closeAction) {
    Create("Prefab/Pop_NonageTip", content, std::move(closeAction));
}

int Pop_NonageTip::CalculateAge(const std::string& idNumber) {
    return IdNumber::IsValid(idNumber) ? IdNumber::Age(idNumber) : 0;
}

void Pop_NonageTip::OnEnable() {
    Bind(m_BtnKnow->OnClick(), [this] {
        Closed();
        K_SDK::Tools::ExitGame();
    });
}

NonageChecker* NonageChecker::Instance() {
    return App().Slot<CheckerState>().instance.Get();
}

void NonageChecker::Awake() {
    App().Slot<CheckerState>().instance = this;
    GetNode().KeepAcrossSceneLoads();
}

void NonageChecker::OnApplicationPause(bool paused) {
    if (paused || AuthData::GetIDNumber().empty()) return;
    Pop_NonageTip::IfNeedOpen(Authentication_Flow::RootTransform(), nullptr);
}

void Pop_AgeTip::Describe(Schema<Pop_AgeTip>& schema) {
    schema.Field("Btn_Know", &Pop_AgeTip::m_BtnKnow).Field("m_Text", &Pop_AgeTip::m_Text);
}

void Pop_AgeTip::Open(Node& content, const std::string& text) {
    auto& tip = CreateFromResource<Pop_AgeTip>("Prefab/Pop_AgeTip", &content);
    if (!text.empty()) tip.m_Text->SetText(text);
}

void Pop_AgeTip::Closed() {
    Dismiss();
    Authentication_Flow::DestroyRoot(true);
}

void Pop_AgeTip::OnEnable() {
    Bind(m_BtnKnow->OnClick(), [this] { Closed(); });
}

void NonageRequest::Describe(Schema<NonageRequest>& schema) {
    schema.Field("m_Url1", &NonageRequest::m_Url1)
        .Field("m_Button1", &NonageRequest::m_Button1)
        .Field("m_Button2", &NonageRequest::m_Button2);
}

void NonageRequest::OnEnable() {
    for (const Ref<Button>& button : {m_Button1, m_Button2}) {
        Bind(button->OnClick(), [this] {
            Log::i("点击 未成年通知 按钮");
            KSDK::Instance()->ShowWeb(m_Url1);
        });
    }
}

}  // namespace lantern

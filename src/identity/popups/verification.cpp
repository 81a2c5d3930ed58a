#include "identity/popups/verification.h"

#include <fmt/core.h>

#include "core/helpers/node_search.h"
#include "core/log.h"
#include "core/storage/user_data.h"
#include "engine/base/utf8.h"
#include "engine/scene/schema.h"
#include "engine/ui/text.h"
#include "identity/auth_data.h"
#include "identity/authentication_flow.h"
#include "identity/cloud/cos_mgr.h"
#include "identity/id_number.h"
#include "identity/popups/minors.h"
#include "sdk/native/native_loading_dialog.h"
#include "sdk/settings_resource.h"
#include "sdk/tools.h"

namespace lantern {
namespace {

using EngineExtensions::FindComponent_BFS;
using Kestrin::Core::UserData;
using Response = Kestrin::Authentication::Authentication::ResponseData;

constexpr int kMostQueries = 10;
constexpr float kQueryPauseSeconds = 0.5f;

struct WhiteListState {
    bool isInWhiteList = false;
};

PersonalIdentity RecordedIdentity(bool reload = false) {
    const UserData& record = UserData::GetData(reload);
    return {record.idName.value_or(""), record.idNumber.value_or("")};
}

void ReportFailure(const Response& data) {
    if (data.errcode != 0) {
        Log::w(fmt::format("实名认证请求失败 ErroCode:{0}  msg:{1}", data.errcode, data.errmsg));
    } else if (data.status == Response::kPending) {
        Log::w("超过10次查询结果仍然未成功 则默认失败 需要玩家重新发起认证请求");
        return Authentication_Flow::ShowMsg("实名认证失败,请检查姓名与身份证号");
    } else if (data.status != Response::kFailed) {
        Log::w(fmt::format("未知的认证结果类型:{0}", data.status));
    }
    const char* suspect = data.errcode == Response::kNoAnswer ? "您的网络" : "姓名与身份证号码";
    Authentication_Flow::ShowMsg(fmt::format("实名认证失败,请检查{} \r\n Code:{}", suspect, data.errcode));
}

}  // namespace

void Pop_Authentication::Describe(Schema<Pop_Authentication>& schema) {
    schema.Field("Btn_IDcheck", &Pop_Authentication::m_BtnIDcheck)
        .Field("Inpt_Name", &Pop_Authentication::m_InputName)
        .Field("Inpt_IDnumber", &Pop_Authentication::m_InputIDnumber);
}

void Pop_Authentication::IfNeedOpen(Node& content, Action closeAction, bool showQuickService) {
    if (Instance()) return;
    const PersonalIdentity recorded = RecordedIdentity();
    const bool isAuth = Authentication_Flow::isAuth();
    std::string illegalMsg;
    if (showQuickService && !recorded.name.empty() && !recorded.idNumber.empty() && !isAuth) {
        Pop_AlreadyRegister::Open(content, std::move(closeAction));
    } else if (CheckAuthenticationIsLegal(AuthData::GetName(), AuthData::GetIDNumber(), AuthData::GetPi(),
                                          illegalMsg) ||
               isAuth) {
        if (closeAction) closeAction();
    } else {
        Create("Prefab/Pop_Authentication", content, std::move(closeAction));
    }
}

bool Pop_Authentication::CheckAuthenticationIsLegal(const std::string& name, const std::string& idnumber,
                                                    const std::string& pi, std::string& illegalMsg) {
    illegalMsg.clear();
    if (pi.empty()) {
        Log::i("=====>Authentication:还未成功实名认证过");
        return false;
    }
    App().Slot<WhiteListState>().isInWhiteList = WhiteList().CheckIsInWhiteList(idnumber, name);
    return true;
}

bool Pop_Authentication::CheckChinaIDCardNumberFormat(const std::string& idCardNumber) {
    return IdNumber::IsValid(idCardNumber);
}

bool Pop_Authentication::isInWhiteList() {
    return App().Slot<WhiteListState>().isInWhiteList;
}

const AuthenticationWhite& Pop_Authentication::WhiteList() {
    return K_SDK::KeptSetting<AuthenticationWhite>("Cfg/AuthenticationWhiteList");
}

void Pop_Authentication::Closed() {
    if (!m_CloseAction) Log::i("==Pop_Authentication closeAction is null");
    SinglePop::Closed();
}

void Pop_Authentication::OnEnable() {
    Bind(m_BtnIDcheck->OnClick(), [this] { OnBtn_IDcheckClick(); });
    Bind(m_InputName->OnEndEdit(), [this] { m_Typed.name = m_InputName->GetText(); });
    Bind(m_InputIDnumber->OnEndEdit(), [this] { m_Typed.idNumber = m_InputIDnumber->GetText(); });
}

void Pop_Authentication::Start() {
    if (!K_SDK::Tools::IsDev()) return;
    OfferTestIdentity("Btn_Test成年", IdentitySettings::Setting().testAdult);
    OfferTestIdentity("Btn_Test未成年", IdentitySettings::Setting().testMinor);
}

void Pop_Authentication::OfferTestIdentity(std::string_view buttonName, const PersonalIdentity& identity) {
    auto* button = FindComponent_BFS<Button>(GetNode(), buttonName);
    if (!button) return;
    button->GetNode().SetActive(true);
    button->OnClick().AddListener(*this, [this, identity] {
        m_Typed = identity;
        m_InputName->SetText(identity.name);
        m_InputIDnumber->SetText(identity.idNumber);
    });
}

void Pop_Authentication::OnBtn_IDcheckClick() {
    m_Sent = m_Typed;
    if (const int age = Pop_NonageTip::CalculateAge(m_Sent.idNumber); age < IdNumber::kAdultAge)
        AuthData::SaveNonage(age);
    StopAllRoutines();
    ++m_CheckCount;
    m_RequestCount = 0;
    Client::GetIdCard(m_Sent.name, m_Sent.idNumber, K_SDK::Tools::md5(m_Sent.idNumber), AnswerToThisCheck());
}

Pop_Authentication::Client::Callback Pop_Authentication::AnswerToThisCheck() {
    return Guarded(*this, [this, check = m_CheckCount](const Response& data) {
        if (check == m_CheckCount) OnResponse(data);
    });
}

void Pop_Authentication::OnResponse(const Response& data) {
    const bool accepted = data.errcode == 0;
    if (accepted && data.status == Response::kPending && m_RequestCount < kMostQueries) {
        Log::w(fmt::format("第{0}次查询认证结果", m_RequestCount));
        StartRoutine(QueryIdCard());
        return;
    }
    NativeLoadingDialog::HideLoading();
    if (!accepted || data.status != Response::kVerified) return ReportFailure(data);
    StoreVerified(data.pi);
    Closed();
}

Routine Pop_Authentication::QueryIdCard() {
    co_await Seconds(kQueryPauseSeconds);
    ++m_RequestCount;
    Client::QueryIdCard(K_SDK::Tools::md5(m_Sent.idNumber), AnswerToThisCheck());
}

void Pop_Authentication::StoreVerified(const std::string& pi) {
    AuthData::SaveAuthentication(m_Sent.name, m_Sent.idNumber);
    AuthData::SavePi(pi);
    UserData& record = UserData::GetData();
    record.SetTkId(K_SDK::Tools::GetTkID());
    record.SetIDName(m_Sent.name);
    record.SetIDNumber(m_Sent.idNumber);
    CosMgr::Instance().PutUser();
}

Pop_AlreadyRegister& Pop_AlreadyRegister::Open(Node& content, Action closeAction) {
    return Create("Prefab/Pop_AlreadyRegister", content, std::move(closeAction));
}

std::string Pop_AlreadyRegister::GetxxxString(const std::string& input, int startIndex) {
    std::u32string characters = DecodeUtf8(input);
    for (int index = 0; char32_t& character : characters) {
        if (index++ > startIndex) character = U'*';
    }
    return EncodeUtf8(characters);
}

void Pop_AlreadyRegister::Start() {
    Ref(FindComponent_BFS<Button>(GetNode(), "Btn_Know"))->OnClick().AddListener(*this, [this] { Confirm(); });
    Ref(FindComponent_BFS<Button>(GetNode(), "Btn_Cancel"))->OnClick().AddListener(*this, [this] {
        Authentication_Flow::ShowAuthenticationPop(Dismiss(), false);
    });
    const PersonalIdentity recorded = RecordedIdentity(true);
    Ref(FindComponent_BFS<Text>(GetNode(), "cardID"))
        ->SetText("姓名:" + GetxxxString(recorded.name, 0) + " \n身份证:" + GetxxxString(recorded.idNumber, 3));
}

void Pop_AlreadyRegister::Confirm() {
    const PersonalIdentity recorded = RecordedIdentity();
    AuthData::SaveAuthentication(recorded.name, recorded.idNumber);
    Closed();
}

}  // namespace lantern

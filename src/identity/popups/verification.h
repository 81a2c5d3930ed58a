#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "identity/popups/identity_pop.h"
#include "identity/real_name_client.h"

namespace lantern {

// Takes a name and an identity number, has the real-name service check them, and stores them once they pass. Any
// failure is a toast, and the player may try again.
class Pop_Authentication : public SinglePop<Pop_Authentication> {
public:
    static void Describe(Schema<Pop_Authentication>& schema);

    // For a verified player it only runs `closeAction`. With `showQuickService`, one whom the identity record knows is
    // offered that identity first.
    static void IfNeedOpen(Node& content, Action closeAction, bool showQuickService);

    // Whether the service has ever passed the player; `illegalMsg` is always left empty.
    static bool CheckAuthenticationIsLegal(const std::string& name, const std::string& idnumber, const std::string& pi,
                                           std::string& illegalMsg);
    static bool CheckChinaIDCardNumberFormat(const std::string& idCardNumber);
    static bool isInWhiteList();
    static const AuthenticationWhite& WhiteList();

    void Closed();

    void OnEnable() override;
    void Start() override;

private:
    using Client = Kestrin::Authentication::Authentication;

    void OfferTestIdentity(std::string_view buttonName, const PersonalIdentity& identity);
    void OnBtn_IDcheckClick();
    Client::Callback AnswerToThisCheck();
    void OnResponse(const Client::ResponseData& data);
    Routine QueryIdCard();
    void StoreVerified(const std::string& pi);

    Ref<Button> m_BtnIDcheck;
    Ref<InputField> m_InputName;
    Ref<InputField> m_InputIDnumber;

    PersonalIdentity m_Typed;
    PersonalIdentity m_Sent;  // what the latest check is about, whatever has been typed since
    int m_CheckCount = 0;
    int m_RequestCount = 0;  // queries that have followed the latest check
};

// Shows the identity record's name and number, masked, for the player to confirm or to verify anew.
class Pop_AlreadyRegister : public SinglePop<Pop_AlreadyRegister> {
public:
    static Pop_AlreadyRegister& Open(Node& content, Action closeAction);

    // `input` with a "*" for every character after the one at `startIndex`.
    static std::string GetxxxString(const std::string& input, int startIndex);

    void Start() override;

private:
    void Confirm();
};

}  // namespace lantern

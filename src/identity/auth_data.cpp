/*
 * Keeps a player's agreement, identity and related marks in Preferences, each under its own key.
 * Nothing is held in memory here, so the getters read the store at every call. SaveAuthentication
 * stores the identity and then sets the agreement and the verified mark with it.
 */
#include "identity/auth_data.h"

#include "core/helpers/text.h"
#include "engine/io/preferences.h"
#include "identity/id_number.h"
#include "identity/identity_settings.h"
#include "sdk/analytics/analyze_init.h"
#include "sdk/tools.h"

namespace lantern::AuthData {
namespace {

constexpr const char* kAgreementKey = "IsAgreement";
constexpr const char* kNameKey = "AuthenticationName";
constexpr const char* kIdNumberKey = "AuthenticationIdNumber";
constexpr const char* kPiKey = "AuthenticationPi";
constexpr const char* kNonageKey = "AuthenticationNonage";
constexpr const char* kCosUserKey = "AuthCosGetUser";

}  // namespace

bool IsAgreement() {
    // A missing key reads as "0" and so as no agreement, while a saved "1" counts as one.
    return EngineExtensions::ToInt(Preferences::Instance().GetString(kAgreementKey, "0")) > 0;
}

void SaveAgreement(const std::string& status) {
    Preferences::Instance().SetString(kAgreementKey, status);
}

void SaveAuthentication(const std::string& name, const std::string& idNumber) {
    Preferences::Instance().SetString(kNameKey, name);
    Preferences::Instance().SetString(kIdNumberKey, idNumber);
    SaveAgreement("1");
    SaveAuthenticationSuc();
    // Runs last, when the agreement and the verified mark are already stored.
    TalkingDataInit::Init();
}

void SaveAuthentication() {
    const PersonalIdentity& placeholder = IdentitySettings::Setting().placeholder;
    // Replaces any stored name and number, and has all the effects of the other overload.
    SaveAuthentication(placeholder.name, placeholder.idNumber);
}

bool IsAuthenticationSuc() {
    // Only the key's presence counts, not its value, so it takes deleting the key to undo the
    // mark.
    return Preferences::Instance().HasKey(kVerifiedPreference);
}

void SaveAuthenticationSuc() {
    Preferences::Instance().SetString(kVerifiedPreference, "1");
}

std::string GetPi() {
    return Preferences::Instance().GetString(kPiKey);
}

void SavePi(const std::string& pi) {
    Preferences::Instance().SetString(kPiKey, pi);
}

std::string GetName() {
    return Preferences::Instance().GetString(kNameKey);
}

std::string GetIDNumber() {
    return Preferences::Instance().GetString(kIdNumberKey);
}

int CalculateAge() {
    // Worked out anew from the stored number; what SaveNonage stored is not used.
    return IdNumber::Age(GetIDNumber());
}

void SaveNonage(int age) {
    Preferences::Instance().SetInt(kNonageKey, age);
}

std::int64_t GetServerTime() {
    return K_SDK::Tools::GetNowTimeStamp();
}

bool IsGetCosUser() {
    return Preferences::Instance().GetInt(kCosUserKey) > 0;
}

void SaveGetCosUserState() {
    Preferences::Instance().SetInt(kCosUserKey, 1);
}

void Forget() {
    // A key added above has to be listed here too, or its value outlives Forget.
    for (const char* key :
         {kAgreementKey, kNameKey, kIdNumberKey, kVerifiedPreference, kPiKey, kNonageKey, kCosUserKey}) {
        Preferences::Instance().DeleteKey(key);
    }
}

}  // namespace lantern::AuthData

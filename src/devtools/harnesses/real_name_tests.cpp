#include "devtools/harnesses/real_name_tests.h"

#include "core/log.h"
#include "devtools/harnesses/harness_settings.h"
#include "identity/real_name_client.h"
#include "sdk/native/native_loading_dialog.h"
#include "sdk/tools.h"

namespace lantern {
namespace {

using Client = Kestrin::Authentication::Authentication;

constexpr const char* kVerified = "认证成功";
constexpr int kStartOfPlay = 1;
constexpr int kEndOfPlay = 0;

Client::Callback LogAnswer(const char* success) {
    return [success](const Client::ResponseData& data) {
        NativeLoadingDialog::HideLoading();
        Log::i(data.errcode == 0 ? success : data.errmsg);
    };
}

void CheckCase(std::size_t index, const std::string& testCode) {
    const auto& [person, ai] = HarnessSettings::Setting().acceptance.at(index);
    Client::GetIdCard(person.name, person.idNumber, ai, LogAnswer(kVerified), testCode);
}

void QueryCase(std::size_t index, const std::string& testCode) {
    Client::QueryIdCard(HarnessSettings::Setting().acceptance.at(index).ai, LogAnswer(kVerified), testCode);
}

void ReportCase(int bt, const std::string& testCode) {
    const HarnessSettings& settings = HarnessSettings::Setting();
    Client::Loginout(settings.acceptance.back().ai, settings.acceptancePi, bt, testCode);
}

std::string DeveloperAi() {
    return K_SDK::Tools::md5(HarnessSettings::Setting().developer.idNumber);
}

}  // namespace

namespace Kestrin::Authentication::AuthenticationTest {

void testcase01(const std::string& testCode) {
    CheckCase(0, testCode);
}

void testcase02(const std::string& testCode) {
    CheckCase(1, testCode);
}

void testcase03(const std::string& testCode) {
    CheckCase(2, testCode);
}

void testcase04(const std::string& testCode) {
    QueryCase(0, testCode);
}

void testcase05(const std::string& testCode) {
    QueryCase(1, testCode);
}

void testcase06(const std::string& testCode) {
    QueryCase(2, testCode);
}

void testcase07(const std::string& testCode) {
    ReportCase(kStartOfPlay, testCode);
}

void testcase08(const std::string& testCode) {
    ReportCase(kEndOfPlay, testCode);
}

}  // namespace Kestrin::Authentication::AuthenticationTest

void AuthenticationTest2::GetIdCard() {
    const PersonalIdentity& developer = HarnessSettings::Setting().developer;
    Client::GetIdCard(developer.name, developer.idNumber, DeveloperAi(), LogAnswer(kVerified));
}

void AuthenticationTest2::QueryIdCard() {
    Client::QueryIdCard(DeveloperAi(), LogAnswer("查询成功"));
}

void AuthenticationTest2::LoginReport() {
    Client::Loginout(DeveloperAi(), HarnessSettings::Setting().developerPi, kStartOfPlay);
}

void AuthenticationTest2::OutReport() {
    Client::Loginout(DeveloperAi(), HarnessSettings::Setting().developerPi, kEndOfPlay);
}

}  // namespace lantern

/*
 * Builds lists of captions with actions and turns each list into a grid of buttons. Start first
 * hooks the log and the status label, then fills the tab row; pressing a tab refills the page grid
 * below with that tab's entries, and the first tab is run at once so that the page is not empty.
 * The entries call into the harnesses and the identity flow, and what those log comes back through
 * the listener into one label. Actions that need a setting or the typed test code read it when
 * pressed, not when the page is built.
 */
#include "devtools/harnesses/test_scene.h"

#include <fmt/format.h>

#include "core/log.h"
#include "devtools/harnesses/cos_test.h"
#include "devtools/harnesses/harness_settings.h"
#include "devtools/harnesses/real_name_tests.h"
#include "devtools/harnesses/sdk_test.h"
#include "engine/base/platform_log.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "identity/auth_data.h"
#include "identity/authentication_flow.h"
#include "identity/cloud/cos_zip_util.h"
#include "identity/popups/consent.h"
#include "identity/popups/minors.h"
#include "identity/popups/verification.h"
#include "sdk/settings_resource.h"

namespace lantern {
namespace {

constexpr std::size_t kLogLines = 6;
constexpr int kColumns = 5;
constexpr Vec2 kGap{10, 6};

// The callback of both archive entries on the cloud page, so their outcome is seen only in the
// log.
void LogZip(bool succeeded) {
    Log::i(succeeded ? "The archive is ready" : "The archive could not be made");
}

// Init runs first, with the client id of the harness settings, and then `verify` is handed to the
// privacy pop-up. The two flow entries of the identity page differ only in that action.
void RunIdentityFlow(const Action& verify) {
    Authentication_Flow::Init(nullptr, true, HarnessSettings::Setting().tapTapClientId);
    Authentication_Flow::ShowPrivacyPop(verify);
}

void LogFlowEnd() {
    Log::i("The identity flow has ended");
}

// The flow shows this one only off Android, so never on the desktop.
void OpenConsent() {
    // Each item carries a list of its own, and the pop-up takes one flat list: items with two and
    // one permissions give three strings.
    std::vector<std::string> permissions;
    for (const PermissionItem& item : K_SDK::KeptSetting<PermissionCfg>("Cfg/PermissionCfg").permissionItems) {
        permissions.insert(permissions.end(), item.permission.begin(), item.permission.end());
    }
    // Overwrites the recorded agreement before the pop-up is asked whether it needs to open, so
    // pressing this entry changes identity data.
    AuthData::SaveAgreement("0");
    // A flow already set up, for example by RunIdentityFlow with its client id, is left as it is.
    if (!Authentication_Flow::CheckInit()) Authentication_Flow::Init();
    Pop_PermissionsRequest::IfNeedOpen(permissions, Authentication_Flow::RootTransform(), nullptr);
}

}  // namespace

// The strings stand apart from the C++ names: renaming a member does not change the name it is
// bound under.
void TestScene::Describe(Schema<TestScene>& schema) {
    schema.Field("m_ButtonTemplate", &TestScene::m_ButtonTemplate)
        .Field("m_Tabs", &TestScene::m_Tabs)
        .Field("m_Page", &TestScene::m_Page)
        .Field("m_Status", &TestScene::m_Status)
        .Field("m_Log", &TestScene::m_Log)
        .Field("m_TestCode", &TestScene::m_TestCode)
        .Method("Close", &TestScene::Close);
}

// Does nothing while a test scene is found, so repeated calls do not stack copies.
void TestScene::Open() {
    if (!Scene::Instance().FindComponent<TestScene>()) CopyResource("Developer/TestScene", nullptr);
}

void TestScene::Start() {
    // Listening comes before the harness starts, so that lines logged during its start-up can
    // reach the label.
    PlatformLog::Listen(*this, [this](LogLevel, const std::string& line) { AppendToLog(line); });
    K_SDK::Test::Start(*m_Status);

    // The page is captured by value, as the list passed in is a temporary and the tab is pressed
    // long after Start has returned. Pages are therefore built once, here, and only their buttons
    // are made anew.
    const auto tab = [this](const char* name, const Entries& page) {
        return Entry{name, [this, page] { Fill(*m_Page, page); }};
    };
    const Entries tabs{tab("Identity", IdentityPage()), tab("Real name", RealNamePage()), tab("Cloud", CloudPage()),
                       tab("Ads and device", SdkPage()), tab("Attribution", AttributionPage())};
    Fill(*m_Tabs, tabs);
    // Runs the action directly, without a press, to show the identity page.
    tabs.front().run();
}

// ShowWeb takes an argument, so it is wrapped; the wrapper looks up the address at each press.
TestScene::Entries TestScene::SdkPage() {
    using namespace K_SDK::Test;
    return {{"ShowBanner", Btn_ShowBanner},
            {"HideBanner", Btn_HideBanner},
            {"ShowCubeAd", Btn_ShowCubeAd},
            {"HideCubeAd", Btn_HideCubeAd},
            {"ShowFeedAd", Btn_ShowFeedAd},
            {"HideFeedAd", Btn_HideFeedAd},
            {"ShowInter", Btn_ShowInter},
            {"ShowRewardAd", Btn_ShowRewardAd},
            {"VungleRewardAd", Btn_VungleRewardAd},
            {"ShowWeb", [] { ShowWeb(HarnessSettings::Setting().webUrl); }},
            {"IsNotificationOpen", Btn_IsNotificationOpen},
            {"OpenNotificationSetting", Btn_OpenNotificationSetting}};
}

TestScene::Entries TestScene::AttributionPage() {
    using namespace K_SDK::Test;
    Entries page{{"InitBDTrack", Btn_InitBDTrack},
                 {"loginEvent", Btn_loginEvent},
                 {"updateLevelEvent", Btn_updateLevelEvent},
                 {"questEvent", Btn_questEvent},
                 {"checkoutEvent", Btn_checkoutEvent},
                 {"purchaseEvent", Btn_purchaseEvent},
                 {"EventV3", Btn_EventV3}};
    // The index is captured by value, since the loop is over before any button is pressed. These
    // follow the seven entries above, so index 0 lands in the second row, third column.
    for (int index = 0; index < kGDTActionCount; ++index) {
        page.push_back({fmt::format("GDTActionTrack {}", index), [index] { Btn_GDTActionTrack(index); }});
    }
    return page;
}

TestScene::Entries TestScene::CloudPage() {
    return {{"ZipData", [] { CosZipUtil::ZipData(LogZip); }},
            {"PutData", CosTest::Btn_PutData},
            {"HeadData", CosTest::Btn_HeadData},
            {"GetData", CosTest::Btn_GetData},
            {"ZipLog", [] { CosZipUtil::ZipData(LogZip, true); }},
            {"PutLog", CosTest::Btn_PutLog},
            {"Test", CosTest::Btn_Test},
            {"Google", CosTest::Btn_Google},
            {"Apple", CosTest::Btn_Apple}};
}

// Not static like the other pages, because its actions keep `this` to reach the code field.
TestScene::Entries TestScene::RealNamePage() const {
    using namespace Kestrin::Authentication::AuthenticationTest;
    Entries page;
    for (const auto run :
         {testcase01, testcase02, testcase03, testcase04, testcase05, testcase06, testcase07, testcase08}) {
        // The number comes from the size before the push, so the first entry is testcase01. The
        // order of the list above must follow the numbers for captions and functions to agree.
        page.push_back({fmt::format("testcase{:02}", page.size() + 1), [this, run] { run(m_TestCode->GetText()); }});
    }
    page.insert(page.end(), {{"GetIdCard", AuthenticationTest2::GetIdCard},
                             {"QueryIdCard", AuthenticationTest2::QueryIdCard},
                             {"LoginReport", AuthenticationTest2::LoginReport},
                             {"OutReport", AuthenticationTest2::OutReport}});
    return page;
}

TestScene::Entries TestScene::IdentityPage() {
    using namespace Authentication_Flow;
    return {{"Flow with shortcuts", [] { RunIdentityFlow([] { ShowAuthenticationPop(LogFlowEnd); }); }},
            {"Flow from the record", [] { RunIdentityFlow(CheckIsAuthentication); }},
            {"Forget the identity", AuthData::Forget},
            {"Consent pop-up", OpenConsent},
            {"Registered pop-up", [] { Pop_AlreadyRegister::Open(RootTransform(), nullptr); }},
            {"Minors' tip", [] { Pop_NonageTip::Open(RootTransform(), nullptr); }},
            {"Age tip", [] { OpenAgeTip(); }}};
}

// Replaces whatever the grid held. A tab's button sits in the tab row and refills the page grid,
// so it is not among the buttons destroyed by its own press.
void TestScene::Fill(Node& grid, const Entries& entries) {
    for (Node* old : grid.Children()) old->Destroy();
    for (int index = 0; const Entry& entry : entries) {
        Node& button = *Ref(m_ButtonTemplate->Instantiate(&grid));
        // Columns are centred on zero and rows go to negative y. With five columns, index 0 gives
        // (-2, 0) and index 7 gives (0, -1); for a button 100 wide and a gap of 10, the first one
        // sits at x = -220.
        const Vec2 cell(static_cast<float>(index % kColumns) - (kColumns - 1) / 2.0f, -(index / kColumns));
        button.SetName(entry.name);
        button.SetAnchoredPosition(cell * (button.Size() + kGap));
        // The template needs a Text on or below it to carry the caption.
        button.GetComponentsInChildren<Text>().at(0)->SetText(entry.name);
        button.GetComponent<Button>()->OnClick().AddListener(*this, entry.run);
        ++index;
    }
}

// The seventh line pushes out the first. A message with line breaks still counts as one entry, so
// the label can show more than six rows.
void TestScene::AppendToLog(const std::string& line) {
    m_LastLines.push_back(line);
    if (m_LastLines.size() > kLogLines) m_LastLines.pop_front();
    m_Log->SetText(fmt::to_string(fmt::join(m_LastLines, "\n")));
}

}  // namespace lantern

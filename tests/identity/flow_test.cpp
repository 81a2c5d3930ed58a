/*
 * The consent and identity check are played as a player meets them: taps and typed text go in,
 * scripted servers and a scripted phone answer, and the tests read the toasts, the open pop-ups
 * and what was stored. Flow::Init comes first, then the privacy pop-up, whose continuation opens
 * the verification, whose own continuation counts an ending. The identity lives in state shared by
 * AuthData, UserData and the preferences, and part of it outlasts a new Launch, which some tests
 * rely on and others have to clear.
 */
#include "core/build_setting.h"
#include "core/log.h"
#include "core/storage/user_data.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/ui/event_system.h"
#include "identity/auth_data.h"
#include "identity/authentication_flow.h"
#include "identity/popups/consent.h"
#include "identity/popups/verification.h"
#include "identity/tap_tap.h"
#include "identity_test.h"
#include "platform/device.h"
#include "sdk/channel.h"
#include "sdk/ksdk.h"

namespace lantern {
namespace {

namespace Flow = Authentication_Flow;
using Kestrin::Authentication::Authentication;
using Kestrin::Core::BuildSetting;
using Kestrin::Core::UserData;
using testing::ElementsAre;
using testing::IsEmpty;

// The check for kAdult carries this value and the queries after it repeat it, so it has to come
// out the same on every run.
const std::string kAdultAi = "68a336c7c540aa0e75d1a43068cd2bd1";
// Two storage permissions that share one group, with an unknown name and an empty one between
// them. Consent has to show a single cell and ask the device for the first and last only.
const std::vector<std::string> kPermissions{"android.permission.READ_EXTERNAL_STORAGE", "unheard.of", "",
                                            "android.permission.WRITE_EXTERNAL_STORAGE"};

// A device on which starting the TapTap SDK fails with `failure`; everything else goes on to `device`.
class TapTapFailingJava : public JavaBridge {
public:
    TapTapFailingJava(std::shared_ptr<JavaBridge> device, std::exception_ptr failure)
        : m_Device(std::move(device)), m_Failure(std::move(failure)) {}

    JavaObject New(const std::string& className) override { return m_Device->New(className); }
    JavaValue GetStatic(const std::string& className, const std::string& field) override {
        return m_Device->GetStatic(className, field);
    }
    JavaValue CallStatic(const std::string& className, const std::string& method,
                         const JavaArguments& arguments) override {
        // Only this call fails. Creating objects and all other calls still work, so the failure
        // comes after the bridge has been partly set up.
        if (method == "TapTapInit") std::rethrow_exception(m_Failure);
        return m_Device->CallStatic(className, method, arguments);
    }
    JavaValue Call(const JavaObject& object, const std::string& method, const JavaArguments& arguments) override {
        return m_Device->Call(object, method, arguments);
    }

private:
    // Shared ownership keeps the wrapped bridge alive once the wrapper has taken its place in
    // Device.
    std::shared_ptr<JavaBridge> m_Device;
    // An exception_ptr can also hold something not derived from std::exception, which one of the
    // failures below needs.
    std::exception_ptr m_Failure;
};

class FlowTest : public IdentityTest {
protected:
    // The verification is opened from the consent's continuation, so it can't appear before the
    // player has agreed. An empty client id leaves TapTap off.
    void RunFlow(const std::string& tapTapClientId = {}) {
        Flow::Init(nullptr, false, tapTapClientId);
        Flow::ShowPrivacyPop([this] { Flow::ShowAuthenticationPop(Ended()); });
    }

    // The wait matters: a check made while the credentials are incomplete ends in the network
    // error toast.
    void OpenVerification() {
        Launch();
        Await([] { return Authentication::Credentials().IsComplete(); });
        RunFlow();
    }

    void Enter(const PersonalIdentity& person) {
        for (const auto& [field, text] : {std::pair("Inpt_Name", person.name), {"Inpt_IDnumber", person.idNumber}}) {
            m_Player->Tap(field);
            // The field is emptied first so that a second Enter replaces the earlier text rather
            // than adding to it.
            Scene::Instance().Find(field)->GetComponent<InputField>()->SetText("");
            m_Player->Type(text);
        }
        // Return ends the editing of the number, the last field typed into.
        m_Player->PressKey(Key::Return);
    }

    void Submit(const PersonalIdentity& person) {
        Enter(person);
        m_Player->Tap("Btn_IDcheck");
    }

    Action Ended() {
        return [this] { ++m_Ends; };
    }

    // A count rather than a flag, so that a continuation called twice is caught.
    int m_Ends = 0;
};

TEST_F(FlowTest, APlayerConsentsIsVerifiedAndIsKnownAgainAfterAReinstall) {
    // The verdicts are used up in turn: the check and the first query get 1, still undecided, and
    // the second query gets 0, which passes. This accounts for the one check and two queries
    // expected below.
    m_Servers.SetVerdicts({1, 1, 0});
    Launch([] { Device::Instance().platform = RuntimePlatform::Other; });
    StartCloud();
    RunFlow();
    m_Player->Tap("Btn_Refuse");
    m_Player->ExpectText("FloatingToast", "须同意才能进入游戏");
    m_Player->ExpectShown("NoPermissions");
    EXPECT_FALSE(AuthData::IsAgreement());
    m_Player->Tap("Btn_Permissions");
    EXPECT_TRUE(AuthData::IsAgreement());

    // Both arrive in the background: the cloud's answer about an earlier record, and the
    // credentials that the check needs.
    Await([] { return AuthData::IsGetCosUser() && Authentication::Credentials().IsComplete(); });
    Submit(kAdult);
    // The stored record shows that the verification has finished, so the list of relayed requests
    // is complete when it is compared.
    Await([&] { return m_Servers.Objects().contains(kRecord); });
    const std::string query = "/queries/idcard/authentication/query " + kAdultAi;
    EXPECT_THAT(
        m_Servers.Relayed(),
        ElementsAre(R"(/checks/idcard/authentication/check {"name":"林美文","idNum":"11000019900307001X","ai":")" +
                        kAdultAi + "\"}",
                    query, query));
    EXPECT_EQ(m_Ends, 1);
    EXPECT_EQ(AuthData::GetPi(), "player-1");
    EXPECT_EQ(UserData::ParseData().value().tkId, kTkId);
    m_Player->ExpectShown("AuthenticationRoot", false);

    // The local data is gone but the servers keep theirs, so the identity can only come back from
    // the uploaded record.
    Reinstall();
    StartCloud();
    Flow::Init();
    Await(AuthData::IsGetCosUser);
    Flow::ShowPrivacyPop(Flow::CheckIsAuthentication);
    // The name keeps its first character and the number its first four, with 14 asterisks for the
    // rest of its 18. The player is not verified until the button confirms the record.
    m_Player->ExpectText("cardID", "姓名:林** \n身份证:1100**************");
    EXPECT_FALSE(Flow::isAuth());
    m_Player->Tap("Btn_Know");
    EXPECT_TRUE(Flow::isAuth());
    EXPECT_EQ(AuthData::GetIDNumber(), kAdult.idNumber);
    EXPECT_TRUE(KSDK::Instance()->IsSdkInit());
    // Still the three requests from before the reinstall: recognising a player asks the relay
    // nothing.
    EXPECT_EQ(m_Servers.Relayed().size(), 3u);
}

TEST_F(FlowTest, OnlyAWholeRecordIsOfferedAndItCanBeTurnedDown) {
    Launch();
    // A name without a number is not a whole record, so the ordinary form opens. The event system
    // is counted before and after, because neither Init nor a pop-up may add a second one.
    UserData::GetData().SetIDName(kAdult.name);
    Flow::Init();
    EXPECT_EQ(EventSystem::All().size(), 1u);
    Flow::CheckIsAuthentication();
    m_Player->ExpectShown("Pop_Authentication");
    EXPECT_EQ(EventSystem::All().size(), 1u);

    // The name stored above outlasts this launch, so adding the number completes the record and
    // the offer appears. Cancelling it leads back to the form.
    Launch();
    UserData::GetData().SetIDNumber(kAdult.idNumber);
    Flow::CheckIsAuthentication();
    m_Player->Tap("Btn_Cancel");
    m_Player->ExpectShown("Pop_Authentication");
    m_Player->ExpectShown("Pop_AlreadyRegister", false);
    EXPECT_FALSE(Flow::isAuth());
}

TEST_F(FlowTest, AWholeRecordIsOfferedEvenOverAnOpenVerification) {
    OpenVerification();
    m_Player->ExpectShown("Pop_Authentication");
    // The record is completed while the form is already open, as when the cloud answers late. The
    // offer has to come up regardless and take the tap.
    UserData::GetData().SetIDName(kAdult.name);
    UserData::GetData().SetIDNumber(kAdult.idNumber);
    Flow::CheckIsAuthentication();
    m_Player->ExpectText("cardID", "姓名:林** \n身份证:1100**************");
    m_Player->Tap("Btn_Know");
    EXPECT_TRUE(Flow::isAuth());
}

TEST_F(FlowTest, EveryFailedCheckIsAToastAndStoresNothing) {
    OpenVerification();
    const std::string network = "实名认证失败,请检查您的网络 \r\n Code:-1";
    const std::string identity = "实名认证失败,请检查姓名与身份证号码 \r\n Code:";
    // The wait for the toast to vanish keeps the next expectation from matching the previous
    // message.
    const auto expectToast = [&](const std::string& text) {
        m_Player->Tap("Btn_IDcheck");
        m_Player->ExpectText("FloatingToast", text);
        EXPECT_FALSE(m_Phone.isLoading);
        Await([] { return !Sight::IsActive("FloatingToast"); });
    };
    // A one-character name with a 16-character number is turned down with -2 on the device: the
    // loading dialog has not been shown once.
    Enter({"林", "1100001990030700"});
    expectToast(identity + "-2");
    EXPECT_EQ(m_Phone.loadingShown, 0);

    Enter(kAdult);
    // The relay keeps answering 1, so the flow asks ten times and then gives up, with a message
    // that has no code.
    m_Servers.SetVerdicts({1});
    expectToast("实名认证失败,请检查姓名与身份证号");
    EXPECT_EQ(CountRequests(m_Servers.Relay(), "/queries/idcard/authentication/query"), 10);

    // A failed request, or a body that is not a JSON object, counts as a network error. Once an
    // object is read, the toast shows its errcode, and that is 0 when the call succeeded but the
    // result is negative or has the wrong shape.
    const std::pair<LoopbackServer::Reply, std::string> answers[]{
        {{503}, network},
        {{200, "<html>\xff"}, network},
        {{200, "[0]"}, network},
        {{200, R"({"errcode":1001})"}, identity + "1001"},
        {{200, R"({"errcode":0,"data":{"result":{"status":2}}})"}, identity + "0"},
        {{200, R"({"errcode":0,"data":7})"}, identity + "0"}};
    for (const auto& [reply, toast] : answers) {
        m_Servers.Relay().Answer("*", reply);
        expectToast(toast);
    }
    IdentitySettings::Setting().relayCheckUrl = LoopbackServer::DeadUrl();
    expectToast(network);
    // Cleared credentials and the dead address above stay in force for the rest of the test, so
    // these two cases come last.
    Authentication::Credentials() = {};  // as shipped
    expectToast(network);

    EXPECT_FALSE(Flow::isAuth());
    EXPECT_EQ(m_Ends, 0);
}

TEST_F(FlowTest, WhatIsStoredIsWhatWasChecked) {
    OpenVerification();
    // The verdict stays at 1 while the fields are changed to the adult, and only then turns to 0.
    // The minor's identity has to be stored, which fails if the fields are read again when the
    // answer arrives.
    m_Servers.SetVerdicts({1});
    Submit(kMinor);
    Enter(kAdult);
    m_Servers.SetVerdicts({0});
    m_Player->ExpectShown("Pop_NonageTip");
    EXPECT_EQ(AuthData::GetIDNumber(), kMinor.idNumber);
    EXPECT_EQ(UserData::GetData().idName, kMinor.name);
    EXPECT_EQ(Preferences::Instance().GetInt("AuthenticationNonage"), 13);
}

TEST_F(FlowTest, TheAnswerToASupersededCheckIsIgnored) {
    OpenVerification();
    Enter(kMinor);
    Event& submit = Scene::Instance().Find("Btn_IDcheck")->GetComponent<Button>()->OnClick();
    submit.Invoke();  // with no frame in between, so that it is still unanswered
    // The first check is still open when the number is replaced and submitted again. Its good
    // answer then belongs to an identity no longer in the form, and must not verify the player.
    auto* number = Scene::Instance().Find("Inpt_IDnumber")->GetComponent<InputField>();
    number->SetText("never checked");
    number->OnEndEdit().Invoke();
    submit.Invoke();
    // The log line shows that the earlier answer did arrive, without which the expectation below
    // would hold for no reason.
    Await([&] { return Logged("player-1"); });
    EXPECT_FALSE(Flow::isAuth());
}

TEST_F(FlowTest, OverseasBuildsAndSomeStoresTakeThePlaceholder) {
    const Action builds[]{[] { BuildSetting::Setting().isOverseas = true; },
                          [] { K_SDK::KSDKSetting::Create().channelName = "Vivo"; }};
    for (const Action& build : builds) {
        Launch(build);
        // Forgetting the identity and resetting the count keep the second build from passing on
        // what the first one stored.
        AuthData::Forget();
        m_Ends = 0;
        RunFlow();
        // No button is tapped in this test: consent and verification both settle by themselves,
        // and the flow ends at once.
        EXPECT_EQ(m_Ends, 1);
        EXPECT_TRUE(AuthData::IsAgreement() && Flow::isAuth());
        EXPECT_FALSE(Flow::isNonage());
        EXPECT_FALSE(Sight::IsActive("AuthenticationRoot"));
    }
}

TEST_F(FlowTest, PopUpsOpenUnderTheCallersOwnRoot) {
    Launch();
    // The root handed to Init takes the place of the flow's own, and dismissing the age tip has to
    // leave that node inactive.
    Flow::Init(&Node::Create("Mine"));
    Flow::ShowPrivacyPop([this] { Flow::ShowAuthenticationPop(Ended()); });
    m_Player->ExpectShown("Mine/Pop_Authentication");

    Flow::OpenAgeTip("12+");
    m_Player->ExpectText("Pop_AgeTip/Message", "12+");
    m_Player->Tap("Btn_Know");
    EXPECT_FALSE(Sight::IsActive("Mine"));
}

TEST_F(FlowTest, ConsentListsEachGroupOnceAndAsksForWhatItListed) {
    Launch([] { BuildSetting::Setting().termsUrl = "https://terms.example"; });
    // An agreement is already stored, yet it is not enough to skip consent here.
    AuthData::SaveAgreement("abc");
    Pop_PermissionsRequest::IfNeedOpen(kPermissions, Flow::RootTransform(), Ended());
    // The second call finds the pop-up open and must not list the group again. Of these two calls
    // only one continuation runs, so the count is 1 after the button.
    Pop_PermissionsRequest::IfNeedOpen(kPermissions, Flow::RootTransform(), Ended());
    EXPECT_EQ(Flow::RootTransform().GetComponentsInChildren<Sol_PermissionCell>().size(), 1u);
    m_Player->ExpectShown("NoPermissions", false);

    // The first four taps do nothing, the fifth turns the log on, and the sixth leaves it on.
    for (int taps = 1; taps <= 6; ++taps) {
        m_Player->Tap("Btn_OpenLog");
        EXPECT_EQ(Log::ForceOpenLog(), taps >= 5);
    }
    m_Player->Tap("Btn_Terms");
    m_Player->Tap("Btn_Permissions");
    EXPECT_THAT(m_Phone.calls, ElementsAre("ShowWeb https://terms.example",
                                           "requestPermissions " + kPermissions.front() + "," + kPermissions.back()));
    EXPECT_EQ(m_Ends, 1);

    // With consent given, the continuation runs immediately, raising the count to 2, and no pop-up
    // is created.
    Pop_PermissionsRequest::IfNeedOpen(kPermissions, Flow::RootTransform(), Ended());
    EXPECT_EQ(m_Ends, 2);
    EXPECT_FALSE(Pop_PermissionsRequest::Instance());
}

TEST_F(FlowTest, TheDevicesLastAnswerClosesConsent) {
    Launch();
    Pop_PermissionsRequest::IfNeedOpen(kPermissions, Flow::RootTransform(), Ended());
    Pop_PermissionsRequest& pop = *Pop_PermissionsRequest::Instance();
    // Two permissions were listed, so one answer is not enough to close the pop-up. A denial
    // counts as an answer as much as a grant, and the denied name is kept.
    pop.Callbacks()->onPermissionDeniedAndDontAskAgain(kPermissions.front());
    EXPECT_THAT(pop.Denied(), ElementsAre(kPermissions.front()));
    EXPECT_EQ(m_Ends, 0);
    pop.Callbacks()->onPermissionGranted(kPermissions.back());
    EXPECT_EQ(m_Ends, 1);
}

TEST_F(FlowTest, TapTapVerifiesOnlyWhenAskedAndOnlyOnce) {
    m_Phone.hasTapTap = true;
    Launch();
    const auto send = [](const char* method, const char* text) {
        Scene::Instance().SendMessage("TapTap", method, text);
    };
    Flow::Init(nullptr, false, "client");
    // Nobody has asked for a verification yet, so these codes must have no effect, although the
    // same ones are acted on below.
    for (const char* code : {"9002", "500"}) send("AntiState", code);
    EXPECT_FALSE(Flow::isAuth());

    Flow::ShowAuthenticationPop(Ended());
    // Four codes, one of them not a number and the last a repeat, may end the flow only once. The
    // call list below has two TapTapAnti entries, so the verification was requested again along
    // the way.
    for (const char* code : {"soon", "9002", "500", "500"}) send("AntiState", code);
    EXPECT_EQ(m_Ends, 1);
    EXPECT_EQ(AuthData::GetName(), "Placeholder");

    App().SetPaused(true);
    App().SetPaused(false);
    EXPECT_THAT(m_Phone.calls, ElementsAre("TapTapInit client", "TapTapAnti " + kTkId, "TapTapAnti " + kTkId,
                                           "leaveGame", "enterGame"));
    send("NativeLoginCallBack", R"({"access_token":"open-sesame"})");
    // This line proves that the login message was handled, which gives the check that its token is
    // not logged its meaning.
    EXPECT_TRUE(Logged("== TapTap Login Info:"));
    EXPECT_FALSE(Logged("open-sesame"));
}

TEST_F(FlowTest, TapTapStaysOffWithoutAClientIdAndInSomeStores) {
    Launch();
    EXPECT_FALSE(TapTap::Instance()->TapTapInit(""));
    // A client id is not enough in this store. Both refusals come before the phone is called, so
    // its list stays empty.
    K_SDK::KSDKSetting::Create().channelName = "M4399";
    EXPECT_FALSE(TapTap::Instance()->TapTapInit("client"));
    EXPECT_THAT(m_Phone.calls, IsEmpty());
}

TEST_F(FlowTest, AnyFailureToStartTapTapIsAWarningAndTheFlowGoesOnWithoutIt) {
    m_Phone.hasTapTap = true;
    // A standard exception puts its own text into the warning. A thrown int has none and needs the
    // catch-all wording.
    const std::pair<std::exception_ptr, std::string> failures[]{
        {std::make_exception_ptr(std::length_error("no room")), "初始化TapTap失败 no room"},
        {std::make_exception_ptr(7), "初始化TapTap失败 an unknown error"}};
    for (const auto& [failure, warning] : failures) {
        Launch([&failure] {
            Device& device = Device::Instance();
            device.java = std::make_shared<TapTapFailingJava>(device.java, failure);
        });
        RunFlow("client");
        EXPECT_TRUE(Logged(warning));
        EXPECT_FALSE(TapTap::Instance()->isInit());
        m_Player->ExpectShown("Pop_Authentication");
        // The bridge's handle was made before the call that failed, and still hears of pauses.
        App().SetPaused(true);
        App().SetPaused(false);
        EXPECT_THAT(m_Phone.calls, ElementsAre("leaveGame", "enterGame"));
        // m_Phone is shared by both rounds, so its calls are cleared before the next failure is
        // compared.
        m_Phone.calls.clear();
    }
}

}  // namespace
}  // namespace lantern

/*
 * Tests real-name verification, from pure functions on ID numbers and JSON replies to a running
 * game that fetches its settings and sends play reports to loopback servers. The settings arrive
 * some time after a launch and fill Authentication::Credentials, so a test that needs them waits
 * for them first. Requests pile up over the launches of a test, which is why counts are compared
 * with one taken beforehand.
 */
#include <fmt/core.h>

#include "core/build_setting.h"
#include "engine/base/time.h"
#include "engine/io/resources.h"
#include "identity/auth_data.h"
#include "identity/cloud/cos_time.h"
#include "identity/id_number.h"
#include "identity/real_name_client.h"
#include "identity_test.h"

namespace lantern {
namespace {

using Kestrin::Authentication::Authentication;
using RealNameTest = IdentityTest;

const std::string kSettingsPath = "/api/get_authentication_setting.php";

TEST(IdNumberTest, NeedsARegionABirthDateAndItsCheckCharacter) {
    for (const char* number : {"11000019900307001X", "11000019900307001x", "110000199003070028"}) {
        EXPECT_TRUE(IdNumber::IsValid(number)) << number;
    }
    // In order: empty, one character short, an impossible check character, a wrong check digit, an
    // unknown region, 30 February, a letter among the digits, and one character too many. The
    // region and February numbers have correct check characters, so only the fault in question can
    // reject them.
    for (const char* number :
         {"", "11000019900307001", "11000019900307001Y", "110000199003070029", "990000199003070013",
          "110000199002300012", "1x0000199003070028", "11000019900307001X1"}) {
        EXPECT_FALSE(IdNumber::IsValid(number)) << number;
    }
}

TEST_F(RealNameTest, AgeTurnsOnTheLocalBirthday) {
    Launch();  // on 2 June 2025, at noon
    // This person turns 18 on the very day, and the next one a day later.
    EXPECT_EQ(IdNumber::Age("110000200706020014"), 18);
    EXPECT_EQ(IdNumber::Age("11000020070603001X"), 17);
    // These stop after the year, have a month 13, or have a sign where the year begins. Without a
    // readable birth date the age is 0.
    for (const char* malformed : {"", "1100002007", "110000200713020014", "110000-00706020014"}) {
        EXPECT_EQ(IdNumber::Age(malformed), 0) << malformed;
    }
    // Noon UTC plus 13 hours is 01:00 on the 3rd, so the later birthday has come.
    m_Setup.utcOffset = std::chrono::hours(13);
    Launch();
    EXPECT_EQ(IdNumber::Age("11000020070603001X"), 18);
}

TEST_F(RealNameTest, TheSettingsHookTakesThisGamesSet) {
    // Tags 1 and 7 lead to the same set, and 2 matches none, which leaves the ID empty.
    for (const auto& [tag, appId] : {std::pair(99, "app-universal"), {1, "app-vsp"}, {7, "app-vsp"}, {2, ""}}) {
        const int before = CountRequests(m_Servers.Maker(), kSettingsPath);
        Launch([netCfg = tag] {
            Resources::OverrideText("AuthenticationAsset", fmt::format(R"({{"netCfg":{}}})", netCfg));
        });
        // Five seconds exceed the three-second retry interval, so the count below also shows that
        // no second request follows, even when no set matched.
        m_Player->Wait(5);
        EXPECT_EQ(Authentication::Credentials().appID, appId) << tag;
        EXPECT_EQ(CountRequests(m_Servers.Maker(), kSettingsPath), before + 1);
    }
}

TEST_F(RealNameTest, TheSettingsHookKeepsTryingEveryThreeSeconds) {
    const LoopbackServer::Reply good{200, R"({"data":[{"name":"universal","appID":"late"}]})"};
    m_Servers.Maker().AnswerInTurn(kSettingsPath, {{500}, {500}, {500}, {500}, good});
    Launch();
    Await([] { return Authentication::Credentials().appID == "late"; });
    EXPECT_GE(Time::Now(), 3);
}

TEST_F(RealNameTest, TheSettingsHookAsksNothingWhenNobodyNeedsVerifying) {
    const Action reasons[]{[] { Kestrin::Core::BuildSetting::Setting().isOverseas = true; },
                           [] { Resources::OverrideText("AuthenticationAsset", std::nullopt); },
                           [] { AuthData::SavePi("known"); }, AuthData::SaveAuthenticationSuc};
    for (const Action& reason : reasons) {
        Launch(reason);
        m_Player->Wait(1);
        // Launches share the data folder, so an identity saved for one reason would otherwise
        // excuse the next launch as well.
        AuthData::Forget();
    }
    EXPECT_THAT(m_Servers.Maker().Requests(), testing::IsEmpty());
}

TEST(ReplyTest, DeepNestingIsNoAnswer) {
    // A parser that recursed once per bracket could exhaust the stack here. Both readers must
    // instead give their failure values, -1 and 0.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    EXPECT_EQ(Authentication::GetResult(R"({"errcode":)" + deep + "}").errcode, -1);
    EXPECT_EQ(CosTime::Kestrin_Parse(R"({"time":)" + deep + "}"), 0);
}

TEST_F(RealNameTest, PlayReportsFollowTestModeAndTheTestCode) {
    Launch();
    Await([] { return Authentication::Credentials().IsComplete(); });
    const auto report = [&](int bt, const char* testCode) {
        const std::size_t before = m_Servers.Relayed().size();
        const auto now = Time::UnixSeconds();
        Authentication::Loginout("ai", "pi", bt, testCode);
        // The report arrives some time after the call, so the wait is for the list to outgrow its
        // earlier size.
        Await([&] { return m_Servers.Relayed().size() > before; });
        std::string line = m_Servers.Relayed().back();
        // A Unix time has ten digits. The report must carry the second read just before the call;
        // if it is absent, find gives npos and replace throws.
        return line.replace(line.find(std::to_string(now)), 10, "NOW");
    };
    const std::string opening = R"( {"collections":[{"no":1,"si":"bcde9222e2a6ab35c42b38f395721a8e",)";
    const std::string normal = "/queries/behavior/collection/loginout" + opening;
    EXPECT_EQ(report(1, "code"), normal + R"("bt":1,"ot":NOW,"ct":0,"pi":"pi"}]})");

    AuthenticationAsset::GetConfig()->isTest = true;
    // The fetched set moves to the asset's test field and a different one takes its place, so the
    // two modes have distinct credentials.
    AuthenticationAsset::GetConfig()->test = std::exchange(Authentication::Credentials(), {"other", "other", "other"});
    const std::string testFields = R"("bt":0,"ot":NOW,"di":"bench","ct":2,"pi":"pi"}]})";
    EXPECT_EQ(report(0, "code"), "/trials/test/collection/loginout/code" + opening + testFields);
    // Without a code, test mode keeps its body but uses the ordinary path.
    EXPECT_EQ(report(0, ""), normal + testFields);
}

}  // namespace
}  // namespace lantern

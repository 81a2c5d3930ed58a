/*
 * Plays through the developer test scene with a scripted player: it taps buttons by name, then
 * checks the scene's log, the elements shown, the requests that IdentityServers received and the
 * files on disk. Configure fills in servers, identities and keys while the player is being set up,
 * before the scene opens. Steps within a test build on each other, as a typed code or an uploaded
 * archive is used by the taps that follow.
 */
#include "devtools/harnesses/test_scene.h"

#include <gmock/gmock.h>

#include "devtools/harnesses/harness_settings.h"
#include "engine/io/files.h"
#include "engine/scene/scene.h"
#include "identity/authentication_asset.h"
#include "identity/authentication_flow.h"
#include "platform/device.h"
#include "replay/player.h"
#include "support/folders.h"
#include "support/identity_servers.h"
#include "support/temp_dir.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The real developer build, with its test scene over the game.
class TestSceneTest : public testing::Test {
protected:
    TestSceneTest() {
        m_Player.Wait(1);
        TestScene::Open();
    }

    void Configure() {
        m_Servers.Configure();
        const PersonalIdentity adult{"林美文", "11000019900307001X"};
        IdentitySettings::Setting().testAdult = adult;
        HarnessSettings::Setting() = {.cloudUserId = "tester",
                                      .acceptance = {{{adult, "first"}, {adult, "second"}, {adult, "third"}}},
                                      .developer = adult};
        AuthenticationAsset::GetConfig()->isTest = true;
        AuthenticationAsset::GetConfig()->test = {IdentityServers::kAppId, IdentityServers::kSecretKey,
                                                  IdentityServers::kBizId};
    }

    // Taps the button, and waits for the scene's log to show a line that ends in the text.
    void Run(const std::string& button, const std::string& ending) {
        const Text& log = *Scene::Instance().Find("LogWindow/Log")->GetComponent<Text>();
        std::string shown;
        const Object listening;
        // The callback refers to locals of this method, so it must not be called after Run
        // returns. It copies the whole log text once a line with the ending arrives, and a filled
        // copy ends the wait below.
        PlatformLog::Listen(listening, [&](LogLevel, const std::string& line) {
            if (line.ends_with(ending)) shown = log.GetText();
        });
        m_Player.Tap(button);
        // At most 400 waits of 0.05 s, 20 s in all; on a timeout the copy stays empty and the
        // check names the button.
        for (int waits = 0; waits < 400 && shown.empty(); ++waits) m_Player.Wait(0.05f);
        EXPECT_THAT(shown, testing::EndsWith(ending)) << button;
    }

    // Members are built in this order, and the player's setup uses both the servers and the
    // folder, so they must come before it.
    IdentityServers m_Servers;
    TempDir m_DataDir;
    Player m_Player{{.setup = {.dataDir = m_DataDir.Path(),
                               .contentDir = DeveloperContentDir(),
                               .logSink = [](auto, const auto&) {}},
                     .prepare = [this] { Configure(); }}};
};

TEST_F(TestSceneTest, RunsTheIdentityFlowWithATestIdentity) {
    m_Player.Tap("Flow with shortcuts");
    m_Player.Tap("Btn_Test成年");
    m_Servers.SetVerdicts({1, 1, 0});
    m_Player.Tap("Btn_IDcheck");
    m_Player.ExpectShown("Device_Progress");
    m_Player.ExpectShown("Pop_Authentication", false);
    m_Player.ExpectShown("Device_Progress", false);
    EXPECT_TRUE(Authentication_Flow::isAuth());
    m_Player.Tap("Forget the identity");
    m_Player.Tap("Flow from the record");
    m_Player.Tap("Pop_AlreadyRegister/Btn_Know");
    m_Player.Tap("BtnCloseTests");
    m_Player.ExpectShown("TestScene", false);
}

TEST_F(TestSceneTest, SendsTheAcceptanceCasesUnderTheTestCode) {
    m_Player.Tap("Real name");
    m_Player.Tap("TestCode");
    m_Player.Type("K7");
    Run("testcase02", "认证成功");
    Run("testcase06", "认证成功");
    Run("testcase08", "}");
    Run("QueryIdCard", "查询成功");
    // The typed K7 appears in the three test paths, while the ordinary query goes without it. The
    // words second and third show which acceptance identity each case sent.
    EXPECT_THAT(m_Servers.Relayed(),
                ElementsAre(AllOf(StartsWith("/trials/test/authentication/check/K7"), HasSubstr("second")),
                            "/trials/test/authentication/query/K7 third",
                            AllOf(StartsWith("/trials/test/collection/loginout/K7"), HasSubstr("\"bt\":0")),
                            StartsWith("/queries/idcard/authentication/query")));
}

TEST_F(TestSceneTest, BacksTheSavesUpAndRestoresThem) {
    const auto note = m_DataDir.Path() / "Note";
    // The function returns an error, so a false result means the file was written.
    ASSERT_FALSE(WriteFileAtomically(note, "before"));
    m_Player.Tap("Cloud");
    Run("HeadData", "没有云存档");
    // Nothing has been uploaded yet, so both the lookup and the download must fail.
    Run("GetData", "存档下载失败");
    Run("ZipData", "The archive is ready");
    Run("PutData", "存档上传成功");
    EXPECT_TRUE(m_Servers.Objects().contains("ap-chengdu/ambrel-cn/tester/clouddata.zip"));
    // With the file gone, only the downloaded archive can bring its text back.
    std::filesystem::remove(note);
    Run("GetData", "解压完成!:" + (m_DataDir.Path() / "cos_temp/get/cosdata.zip").string());
    EXPECT_EQ(ReadWholeFile(note), "before");
}

TEST_F(TestSceneTest, ReportsOnAdsAndNotifications) {
    m_Player.Tap("Ads and device");
    Run("ShowInter", "插页广告未准备好");
    m_Player.Tap("IsNotificationOpen");
    m_Player.ExpectText("Status", "通知打开了");
    Device::Instance().notifications->Click(7);
    m_Player.ExpectText("Status", "这是点击通知的ID:7");
}

}  // namespace
}  // namespace lantern

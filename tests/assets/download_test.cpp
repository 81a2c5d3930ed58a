/*
 * Runs the loader against a loopback HTTP server to pin down when a bundle is downloaded, reused,
 * rejected or fetched again. Launch restarts the application, makes the name map expect the MD5 of
 * given bytes and starts the loader; LoadNote then loads the bundle and reads its one entry.
 * Cached files outlive a Launch, so the server's running request count shows whether a load used
 * the cache. The last two tests do without the server and plant their files directly.
 */
#include <algorithm>

#include "assets/asset_request.h"
#include "assets/asset_utility.h"
#include "core/crypto/digest.h"
#include "engine/io/bundle_file.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/io/text_asset.h"
#include "loader_test.h"
#include "support/loopback_server.h"

namespace lantern::Kestrin::Asset {
namespace {

// Equal texts have to give equal bytes, because the tests build the same bundle more than once and
// match it by MD5.
std::string BundleSaying(const std::string& text) {
    BundleWriter writer;
    writer.Add(EntryKind::Text, "Note", text);
    return writer.Serialize();
}

// Runs for both kinds that download, with a bundle "news" on the content server.
class DownloadTest : public LoaderTest, public testing::WithParamInterface<AssetRequestEnum> {
protected:
    // A new run of a build whose name map expects these bytes.
    void Launch(const std::string& expected) {
        Restart();
        // An overridden map has no effect until it is parsed, so it is set before the loader
        // starts.
        Resources::OverrideText("abmd5", "news_" + Core::Md5Hex(expected));
        AssetConfig::Instance().cdnUrl_AppRemote = m_Server.Url("/cdn");
        StartLoader(GetParam());
    }

    // The check with Load keeps a failed download from ending in a call on a missing asset; "none"
    // stands for that failure.
    std::string LoadNote() { return Load("news") ? Asset::LoadAsset<TextAsset>("news", "Note")->Text() : "none"; }

    LoopbackServer m_Server;
    const std::string m_Old = BundleSaying("old");
    const std::string m_New = BundleSaying("new");
};

INSTANTIATE_TEST_SUITE_P(Kinds, DownloadTest, testing::Values(AssetRequestEnum::Remote, AssetRequestEnum::Webgl));

TEST_P(DownloadTest, ABundleIsFetchedOnceForEachVersion) {
    m_Server.Answer("/cdn/StreamingAssets/bundles/news_" + Core::Md5Hex(m_Old), {.body = m_Old});
    m_Server.Answer("/cdn/StreamingAssets/bundles/news_" + Core::Md5Hex(m_New), {.body = m_New});
    // The count runs on over all four launches: old is fetched (1), found in the cache (1), new is
    // fetched (2) and found again (2).
    for (const auto& [version, requests] : {std::pair{"old", 1u}, {"old", 1u}, {"new", 2u}, {"new", 2u}}) {
        Launch(BundleSaying(version));
        EXPECT_EQ(LoadNote(), version);
        EXPECT_EQ(m_Server.Requests().size(), requests);
    }
}

TEST_P(DownloadTest, ABadDownloadIsNeitherUsedNorKeptAndSparesTheOldCopy) {
    // The wildcard serves these bytes at whatever address is asked for, so later cases can put
    // wrong content under the expected name.
    m_Server.Answer("*", {.body = m_Old});
    Launch(m_Old);
    ASSERT_EQ(LoadNote(), "old");

    // In turn: no file at all, a well-formed bundle with the wrong MD5, and bytes whose MD5 is
    // right but which are no bundle.
    const struct {
        std::string expected;
        LoopbackServer::Reply reply;
        std::string error;
    } cases[] = {
        {m_New, {.status = 404}, ""},
        {m_New, {.body = BundleSaying("forged")}, "does not have the MD5"},
        {"no bundle", {.body = "no bundle"}, "The download of"},
    };
    for (const auto& bad : cases) {
        m_Server.Answer("*", bad.reply);
        Launch(bad.expected);
        EXPECT_EQ(LoadNote(), "none");
        EXPECT_TRUE(TakeError("==AssetBundle [news] 未能加载成功!"));
        // The 404 case has no second message to look for, hence the empty text.
        EXPECT_TRUE(bad.error.empty() || TakeError(bad.error));
    }
    Launch(m_Old);
    EXPECT_EQ(LoadNote(), "old");
    // One request for the first copy and one for each of the three bad cases; going back to the
    // old version adds none.
    EXPECT_EQ(m_Server.Requests().size(), 4u);
}

TEST_P(DownloadTest, ADamagedCopyIsFetchedAgain) {
    m_Server.Answer("*", {.body = m_New});
    Launch(m_New);
    ASSERT_EQ(LoadNote(), "new");
    // The copy is damaged after this launch and before its load, so the load itself has to notice.
    Launch(m_New);
    const char* folder = GetParam() == AssetRequestEnum::Remote ? "abRes" : "webCache";
    // Takes the first entry of the folder, which relies on the cached bundle being alone there.
    resize_file(std::filesystem::directory_iterator(m_DataDir / folder)->path(), m_New.size() - 1);
    EXPECT_EQ(LoadNote(), "new");
    EXPECT_TRUE(TakeError("truncated or corrupt"));

    Launch(m_New);
    EXPECT_EQ(LoadNote(), "new");
    // The first download and the replacement make two; the last launch already reads the repaired
    // copy.
    EXPECT_EQ(m_Server.Requests().size(), 2u);
}

TEST_P(DownloadTest, ASilentServerEndsTheLoadWithoutABundle) {
    m_Server.Answer("*", {.hang = true});
    Launch(m_New);
    // The download begins in LoadNote, so a limit set after Launch still applies to it.
    AssetConfig::Instance().downloadTimeoutSeconds = 0.2f;
    EXPECT_EQ(LoadNote(), "none");
    EXPECT_TRUE(TakeError("==AssetBundle [news] 未能加载成功!"));
}

TEST_P(DownloadTest, RetriesAreUpToTheOwnerAndRunOut) {
    const bool isRemote = GetParam() == AssetRequestEnum::Remote;
    const auto loadWithRetries = [&] {
        Launch(m_New);
        // Starting the load first puts the request component into the scene, where its flag can be
        // set before LoadNote waits for the same load.
        Asset::LoadABAsync("news");
        Scene::Instance().FindComponent<AssetRequestBase>()->isCanReLoad = true;
        return LoadNote();
    };
    // The server has been given no answer yet, so every try fails until the retries run out.
    EXPECT_EQ(loadWithRetries(), "none");
    EXPECT_TRUE(TakeError("未能加载成功"));
    // Counting the first try, Remote asks twice in all and Webgl four times.
    EXPECT_EQ(m_Server.Requests().size(), isRemote ? 2u : 4u);

    m_Server.AnswerInTurn("*", {{.status = 503}, {.body = m_New}});
    EXPECT_EQ(loadWithRetries(), "new");
}

TEST_P(DownloadTest, ThreeRunAtOnceAndEachCompletionStartsTheOldestThatWaits) {
    m_Server.Answer("*", {.hang = true});
    // The map lists just "news", so b is requested under its bare name. It alone gets a reply, and
    // its end is what frees a place.
    m_Server.Answer("/cdn/StreamingAssets/bundles/b", {.body = m_New});
    Launch(m_New);
    int shown = 0;
    // Adds one for each show and nothing for a hide, so the sum counts the loads that have begun.
    Asset::OnShowResLoad() = [&](bool isShowLoad) { shown += isShowLoad; };
    Asset::LoadABAsync(std::vector<std::string>{"a", "b", "c", "d", "e"}, true, {}, {});
    EXPECT_EQ(shown, 3);
    ASSERT_TRUE(RunUntil([&] { return m_Server.Requests().size() == 4; }));
    EXPECT_EQ(shown, 4);
    EXPECT_TRUE(std::ranges::any_of(m_Server.Requests(), [](const auto& seen) { return seen.path.ends_with("/d"); }));
}

TEST_F(LoaderTest, TheDownloadKindPrefersItsCacheToTheBuildUntilThatIsDeleted) {
    StartLoader(AssetRequestEnum::Remote);
    ASSERT_FALSE(WriteFileAtomically(m_DataDir / "abRes/others", BundleSaying("cached")));
    // The planted file is not the build's bundle; storing the MD5 the map expects makes it pass
    // for the current version.
    Preferences::Instance().SetString("md5_others", AssetConfig::GetAbConfig("others")->Md5);
    ASSERT_TRUE(Load("others"));
    EXPECT_TRUE(Asset::LoadAsset<TextAsset>("others", "Note"));

    // The capital letter checks that case is ignored, since the lookups below use the lower-case
    // name.
    Asset::DeleteCacheAB("Others", true);
    EXPECT_FALSE(Asset::HasAb("others") || Preferences::Instance().HasKey("md5_others"));
    // With the MD5 back in place, the missing file alone must send the load to the build, whose
    // bundle has no Note.
    Preferences::Instance().SetString("md5_others", AssetConfig::GetAbConfig("others")->Md5);
    ASSERT_TRUE(Load("others"));
    EXPECT_FALSE(Asset::LoadAsset<TextAsset>("others", "Note"));
}

TEST_F(LoaderTest, TheWebKindsReadLocalFilesWhenThereIsNoServer) {
    // The space checks that such a path survives on its way to the file.
    m_Setup.contentDir = m_DataDir / "a build";
    for (const auto& [kind, folder] :
         {std::pair{AssetRequestEnum::Webgl_douyin, "WebGL"}, {AssetRequestEnum::Webgl_weixin, "bundles"}}) {
        // Clears the folder of the previous kind, so that a load cannot succeed from the wrong
        // place.
        remove_all(m_Setup.contentDir);
        ASSERT_FALSE(WriteFileAtomically(m_Setup.contentDir / folder / "news", BundleSaying("local")));
        Restart();
        StartLoader(kind);
        EXPECT_TRUE(Load("news"));
    }
}

}  // namespace
}  // namespace lantern::Kestrin::Asset

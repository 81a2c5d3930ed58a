/*
 * Saves are zipped, sent to a store on loopback servers, fetched again and laid back over the data
 * folder, and the tests compare the files before and after. CosMgr and CosZipUtil answer through
 * callbacks, which the fixture turns into plain return values. StartCloud has to precede
 * transfers, Zip has to precede Put, and Get has to precede Unzip, because one stage leaves its
 * archive for the next. The failure cases check that refused credentials, damaged archives and a
 * silent store leave the saves as they were.
 */
#include <algorithm>
#include <random>

#include "core/storage/user_data.h"
#include "engine/base/time.h"
#include "engine/io/files.h"
#include "identity/cloud/cos_time.h"
#include "identity/cloud/cos_transfers.h"
#include "identity/cloud/cos_zip_util.h"
#include "identity_test.h"
#include "sdk/ksdk.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;
using Kestrin::Core::UserData;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::MatchesRegex;
using Files = std::map<std::string, std::string>;
using Project = CosMgr::CosProjectName;
using Region = CosMgr::CosRegionType;

// The double slash belongs to the key. The same string is used to check an upload and to plant an
// archive for a download, so it has to match the key CosMgr builds exactly.
const std::string kBackup = "ap-chengdu/main//data/mei/clouddata.zip";

// The generator has its default seed, so every call and run yields the same sequence. The bytes
// hardly compress, which keeps an archive about as large as its input.
std::string Noise(std::size_t size) {
    std::string bytes(size, '\0');
    std::ranges::generate(bytes, std::mt19937());
    return bytes;
}

class CloudTest : public IdentityTest {
protected:
    // The game is launched but the cloud is not: tests call StartCloud themselves, so that they
    // can also look at the state before it.
    CloudTest() {
        Launch();
        KSDK::Instance()->SetEnabled(false);  // or it would count play time into the identity record
    }

    // The result that `start` hands to its callback.
    template <class Result>
    Result Outcome(const auto& start) {
        // The optional is both the signal to stop waiting and the guard against a second report:
        // exchange stores the new result and returns the old one, which has to be empty. An
        // operation that never calls back can't be run through here.
        std::optional<Result> result;
        start([&](const Result& reported) { EXPECT_FALSE(std::exchange(result, reported).has_value()); });
        Await([&] { return result.has_value(); });
        EXPECT_FALSE(m_Phone.isLoading);
        return *result;
    }

    // Head, Put and Get use the same user by default, so they meet at the object named by kBackup.
    CosHeadRet Head() {
        return Outcome<CosHeadRet>([](auto done) { CosMgr::Instance().HeadData("mei", done); });
    }
    CosRet Put() {
        return Outcome<CosRet>([](auto done) { CosMgr::Instance().PutData("mei", done); });
    }
    CosRet Get(const char* user = "mei") {
        return Outcome<CosRet>([&](auto done) { CosMgr::Instance().GetData(user, done); });
    }
    CosRet GetUser() {
        return Outcome<CosRet>([](auto done) { CosMgr::Instance().GetUser(done); });
    }
    // With isLog the crash logs are packed for PutLogData, in place of the saves for PutData.
    bool Zip(bool isLog = false) {
        return Outcome<bool>([&](auto done) { CosZipUtil::ZipData(done, isLog); });
    }
    // With moveData false the saves stay untouched, even when the archive is good.
    bool Unzip(bool moveData = true) {
        return Outcome<bool>([&](auto done) { CosZipUtil::UnZipData(done, moveData); });
    }

    // This adds and overwrites but removes nothing. A failed assertion leaves only this helper,
    // and the test itself goes on.
    void Write(const Files& files) {
        for (const auto& [name, bytes] : files) ASSERT_FALSE(WriteFileAtomically(m_DataDir.Path() / name, bytes));
    }

    // Names are relative to the data folder. Working files and preferences are left out because
    // they may change without a save changing. Folders are not recorded, so an empty one left
    // behind makes no difference to a comparison.
    Files Saves() const {
        Files files;
        for (const auto& entry : fs::recursive_directory_iterator(m_DataDir.Path())) {
            const std::string name = entry.path().lexically_relative(m_DataDir.Path());
            if (entry.is_directory() || name.starts_with("cos_temp") || name.starts_with("preferences")) continue;
            files[name] = ReadWholeFile(entry).value();
        }
        return files;
    }

    // A failed Zip gives an empty string, so callers have to check for it before using the result
    // as an archive.
    std::string PackedSaves() {
        return Zip() ? ReadWholeFile(m_DataDir.Path() / "cos_temp/put/putdata.zip").value() : "";
    }
};

TEST_F(CloudTest, ABackupComesBackByteForByte) {
    StartCloud();
    Files saves{
        {"Setting", "\xEF\xBB\xBF{}"}, {"Misssion", Noise(200'000)}, {"kestrin/data/a/b", "b"}, {"kestrin/db/kv", ""}};
    Write(saves);
    // Leftovers of an earlier run lie in both working folders. If either were packed or restored,
    // it would turn up as an extra file in the last comparison.
    Write({{"cos_temp/put/waitzipfolder/stale", "1"}, {"cos_temp/get/temp/stale", "2"}});
    // A backup that doesn't exist is its own outcome for Head: code 0, yet not a success. Get
    // reports the same absence as 404.
    const CosHeadRet none = Head();
    EXPECT_TRUE(none.Type() == CosHeadRet::HeadRetType::NoData && none.code == 0 && !none.IsSuc());
    EXPECT_EQ(Get().code, 404);

    ASSERT_TRUE(Zip());
    ASSERT_TRUE(Put().IsSuc());
    EXPECT_THAT(m_Servers.Objects(), ElementsAre(Key(kBackup)));
    EXPECT_TRUE(Head().IsSuc());

    // One save is changed and three are added after the backup. Unzip(false) has to keep all four,
    // and the full Unzip has to bring back the old Setting and remove the three additions.
    Write({{"Setting", "later"}, {"BagData", "later"}, {"kestrin/data/c", "later"}, {"Backup/old", "later"}});
    const Files later = Saves();
    ASSERT_TRUE(Get().IsSuc());
    ASSERT_TRUE(Unzip(false));
    EXPECT_EQ(Saves(), later);
    ASSERT_TRUE(Unzip());
    saves.insert({{"data/a/b", "b"}, {"db/kv", ""}});  // the whole archive is laid into the data folder too
    EXPECT_TRUE(Saves() == saves);
    EXPECT_THAT(m_Phone.events, ElementsAre("CosGet"));
}

TEST_F(CloudTest, TransfersLogTheirProgressInTheCustomFormat) {
    StartCloud();
    Write({{"Misssion", Noise(20'000)}});
    ASSERT_TRUE(Zip() && Put().IsSuc() && Get().IsSuc());
    EXPECT_TRUE(Logged("CosPutData]==:  progress = 100%") && Logged("CosGetData]==:  progress = 100%"));
    // The number has no leading zero and at most two decimals: 0.5 becomes .5, 12.345 becomes
    // 12.35, and zero leaves no digits before the percent sign.
    for (const double percent : {0.0, 0.5, 12.345}) LogTransferProgress("CosGetData")(percent);
    EXPECT_TRUE(Logged("progress = %\n") && Logged("progress = .5%") && Logged("progress = 12.35%"));
}

TEST_F(CloudTest, ARestoreThatFailsLeavesTheSavesAlone) {
    m_Player->AllowError("解压错误");
    StartCloud();
    // Packed before any save is written, this is a real archive with nothing in it, which a
    // restore has to refuse rather than take as an order to delete everything.
    const std::string empty = PackedSaves();
    Write({{"Setting", "old"}, {"Clash", "a file"}, {"kestrin/data/a", "old"}});
    const std::string good = PackedSaves();
    // The good archive holds Clash as a file, while the data folder now has a folder of that name.
    // The restore therefore fails on an intact archive, and the other changed saves would show a
    // half-finished move.
    fs::remove(m_DataDir.Path() / "Clash");
    Write({{"Setting", "new"}, {"Clash/now", "a folder"}, {"kestrin/data/b", "new"}, {"Backup/kept", "new"}});

    const Files before = Saves();
    // PackedSaves returns an empty string on failure, and the cases below would then not test what
    // they are meant to.
    ASSERT_FALSE(empty.empty() || good.empty());
    for (const std::string& archive : {empty, std::string("garbage"), good.substr(0, good.size() / 2), good}) {
        m_Servers.SetObject(kBackup, archive);
        ASSERT_TRUE(Get().IsSuc());
        EXPECT_FALSE(Unzip());
        EXPECT_EQ(Saves(), before);
    }
}

TEST_F(CloudTest, AnArchiveThatIsTooLargeIsRefused) {
    StartCloud();
    // Noise of exactly kMostBytes can't be squeezed under the limit, and the zip format's own
    // headers put the archive above it. The folder of collected files has to be gone after the
    // refusal too.
    Write({{"Setting", Noise(CosZipUtil::kMostBytes)}});
    EXPECT_FALSE(Zip());
    EXPECT_FALSE(fs::exists(m_DataDir.Path() / "cos_temp/put/waitzipfolder"));
}

TEST_F(CloudTest, OverlappingOperationsKeepTheirOwnRegionAndCredential) {
    StartCloud(Project::quoin, Region::EN);
    Write({{"kestrin/CrashLog/crash.txt", "oops"}});
    ASSERT_TRUE(Zip() && Zip(true));
    // The three uploads start without waiting for each other, so state shared between them would
    // mix up their keys. Null callbacks are allowed, which is why the wait counts stored objects.
    CosMgr::Instance().PutData("梅 mei", nullptr);
    CosMgr::Instance().PutUser();
    CosMgr::Instance().PutLogData("mei", nullptr);
    Await([&] { return m_Servers.Objects().size() == 3; });
    // The matchers follow key order: the name in Chinese comes last because its first UTF-8 byte
    // is above every ASCII letter.
    EXPECT_THAT(m_Servers.Objects(),
                ElementsAre(Key(kRecord), Key(MatchesRegex("ap-hongkong/ambrel-hk/mei/logdata20250602[0-9]{6}.zip")),
                            Key("ap-hongkong/ambrel-hk/梅 mei/clouddata.zip")));
    EXPECT_EQ(UserData::Parse(m_Servers.Objects()[kRecord]).value().tkId, kTkId);
}

TEST_F(CloudTest, NothingHappensBeforeInit) {
    // Both calls drop their request without a callback, while HeadUser below still answers, with
    // -1. The wait afterwards gives a late callback the chance to fail the test.
    CosMgr::Instance().GetData("mei", [](const CosRet&) { ADD_FAILURE(); });
    CosZipUtil::ZipData([](bool) { ADD_FAILURE(); });
    const auto headUser = [](auto done) { CosMgr::Instance().HeadUser(done); };
    EXPECT_EQ(Outcome<CosHeadRet>(headUser).statusCode, -1);
    m_Player->Wait(1);

    StartCloud();
    EXPECT_EQ(Outcome<CosHeadRet>(headUser).statusCode, 404);
    EXPECT_EQ(m_Phone.loadingShown, 0);
}

TEST_F(CloudTest, WithoutACredentialNothingReachesTheStore) {
    m_Player->AllowError("CosToken");
    StartCloud();
    // A name with a path separator or a parent folder could lead to another user's objects, so it
    // is refused before a credential is asked for.
    for (const char* user : {"../wen", "a/b", "a\\b", ".."}) EXPECT_EQ(Get(user).msg, "GetToken fail") << user;
    EXPECT_EQ(CountRequests(m_Servers.Maker(), "/cos/tmpkey"), 0);

    const LoopbackServer::Reply refusals[]{{200, R"({"err_code":3,"secretid":"a","secretkey":"b"})"},
                                           {200, "{}"},
                                           {200, R"({"secretkey":"store-secret-cut)"},
                                           {500}};
    // Two addresses times four replies make eight attempts, and each has to end in the same error,
    // whether the reply carries an error code, lacks fields, breaks off or is a server error.
    for (const char* path : {"/cos/tmpkey", "/time_json.php"}) {
        for (const auto& reply : refusals) {
            m_Servers.Maker().Answer(path, reply);
            const CosRet ret = Get();
            EXPECT_EQ(std::pair(ret.code, ret.msg), std::pair(-1, std::string("GetToken fail"))) << path << reply.body;
        }
    }
    EXPECT_EQ(Head().errorCode, -1);
    EXPECT_THAT(m_Servers.Store().Requests(), IsEmpty());
    EXPECT_THAT(m_Phone.events, ElementsAre("CosPostToken", "CosTimeError", "CosTimeError"));
}

TEST_F(CloudTest, AFailingStoreNeverTouchesTheIdentityRecord) {
    m_Player->AllowError("Error ");
    m_Player->AllowError("CosPutData Data is NULL");
    StartCloud();
    UserData::GetData().SetIDName("Mine");
    const Files before = Saves();
    // Nothing has been zipped yet, so there is no archive to send. The Zip that follows lets the
    // later Put get as far as the store.
    EXPECT_EQ(Put().msg, "CosPutData Data is NULL");
    ASSERT_TRUE(Zip());

    m_Servers.Store().Answer(
        "*", {403, "<Error><Code>Expired</Code><Message>Too late</Message><Token>store-secret-</Token></Error>"});
    EXPECT_EQ(GetUser().msg, "Too late");
    EXPECT_EQ(Put().code, 403);
    EXPECT_EQ(Head().statusCode, 403);
    EXPECT_TRUE(Logged("code:Expired  msg:Too late"));

    // A 200 whose body can't be read as a record gives -1. A 301 fails with its own status even
    // though its body is valid JSON.
    for (const auto& [reply, code] : {std::pair(LoopbackServer::Reply{200, "<html>"}, -1), {{301, "{}"}, 301}}) {
        m_Servers.Store().Answer("*", reply);
        EXPECT_EQ(GetUser().code, code);
    }

    // Failures of the connection itself are reported by these numbers in place of an HTTP status:
    // the first after the 0.2 second limit, the second when nothing listens at the endpoint.
    constexpr int kTimedOut = 28;
    constexpr int kCouldNotConnect = 7;
    m_Servers.Store().Answer("*", {.hang = true});
    CloudSettings::Setting().storeTimeoutSeconds = 0.2f;
    EXPECT_EQ(GetUser().code, kTimedOut);
    CloudSettings::Setting().storeEndpoint = LoopbackServer::DeadUrl();
    EXPECT_EQ(Head().errorCode, kCouldNotConnect);
    EXPECT_EQ(Saves(), before);
}

TEST_F(CloudTest, TheLoadingDialogDoesNotWaitForASilentServer) {
    m_Servers.Store().Answer("*", {.hang = true});
    StartCloud();
    CosMgr::Instance().GetData("mei", nullptr);
    // Once the request has arrived, the dialog is known to be open for a transfer in progress. It
    // then has to close while the store still holds its answer back.
    Await([&] { return !m_Servers.Store().Requests().empty(); });
    EXPECT_TRUE(m_Phone.isLoading);
    Time::SetScale(100);
    m_Player->Wait(0.25f);
    EXPECT_FALSE(m_Phone.isLoading);
}

TEST_F(CloudTest, OneGoodTimeSourceIsEnoughAndAStaleTimeIsAskedForOnceMore) {
    m_Servers.Maker().Answer("/time_json.php", {200, R"({"time":"12345"})"});
    EXPECT_EQ(Outcome<int>([](auto done) { CosTime::GetTime("ap-hongkong", done); }), IdentityServers::kTime);

    LoopbackServer slow;
    // Each frame advances the clock by 11, so the first answer is stale on arrival and is asked
    // for again. The second is taken although it is just as late. The result ending in 2 rules out
    // both the first answer and a third request.
    slow.AnswerInTurn("/time_json.php", {{200, R"({"time":"1000000001"})"}, {200, R"({"time":"1000000002"})"}, {500}});
    CloudSettings::Setting().timeUrl = slow.Url();
    int time = 0;
    CosTime::GetTime("ap-chengdu", [&](int answer) { time = answer; });
    for (int frame = 0; frame < 100 && time == 0; ++frame) App().Frame(11);
    EXPECT_EQ(time, 1000000002);
}

}  // namespace
}  // namespace lantern

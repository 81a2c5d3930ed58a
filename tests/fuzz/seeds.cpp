// Writes a first corpus for each fuzz target, made by the game's own writers: `fuzz_seeds OUT [PACKED]` fills
// OUT/TARGET/ for every target, taking the bundles' entries from the packed folder PACKED.

#include <cstdio>
#include <fstream>
#include <map>

#include <zip.h>

#include "core/build_setting.h"
#include "core/kv/kv_data.h"
#include "core/kv/sql_mgr.h"
#include "core/storage/user_data.h"
#include "engine/io/bundle_file.h"
#include "engine/io/preferences.h"
#include "fuzz_app.h"
#include "shell/saves/game_data_manager.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;

// Bundles halves this twice over: an entry may have at most 32 KiB, and a batch is written once it
// exceeds 32 KiB. A seed's entries therefore total at most 64 KiB, with the bundle's own header
// and index on top.
constexpr std::size_t kLargestSeed = 64 * 1024;

// One target's folder of seeds, created on construction. The files are named 0, 1, 2 and so on,
// and the count starts again with each object, so a second run into the same folder writes over
// the earlier seeds.
class Corpus {
public:
    Corpus(const fs::path& folder, const char* target) : m_Folder(folder / target) { fs::create_directories(m_Folder); }

    void Add(std::string_view bytes) {
        std::ofstream(m_Folder / std::to_string(m_Count++), std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    fs::path m_Folder;
    int m_Count = 0;
};

// A missing file reads as empty text, so it still takes up its place in a joined seed.
std::string File(const fs::path& path) {
    return fuzz::ReadBytes(path).value_or("");
}

// The reverse of fuzz::Pieces: "a" and "b" become "a", NUL, "b". The last NUL is dropped, as
// Pieces would otherwise read one more, empty piece after it.
std::string Joined(const std::vector<std::string>& pieces) {
    std::string joined;
    for (const std::string& piece : pieces) joined.append(piece).push_back('\0');
    if (!joined.empty()) joined.pop_back();
    return joined;
}

void SaveFiles(Corpus corpus) {
    using Saves = GameDataManager;
    auto app = fuzz::StartApp();
    Saves::GetMissionDatas(2);
    Saves::SetGold(12);
    Saves::SetLanguage(2);
    Saves::SetLastMission(2);
    Saves::SetIsOpenSound(true);
    Saves::SaveSetting("ADTime", "1700000000");
    Saves::SaveQuidData("Tip3");
    Saves::SaveOperationData("Door");
    Saves::SaveMissionData("Dial", "2.5");
    Saves::SaveGetBagData("Rope");
    Saves::SaveGetBagData("Axe");
    Saves::SaveTipData(TipData{{{1, "tip1", 1, false, "Door"}, {2, "tip2", 2, true, "Door,Dial"}}});
    for (int mission = 0; mission < kMissionCount; ++mission) {
        Saves::SaveOperationData("Old" + std::to_string(mission), static_cast<MissionName>(mission));
    }
    // Ends the application before its files are read, so that the seeds hold what it leaves on
    // disk.
    app.reset();

    std::vector<std::string> files;
    // The order has to match kFiles in the save_files target, which tells files apart only by
    // position.
    for (const char* name : {"Setting", "Misssion", "BagData", "TipConsume"})
        files.push_back(File(fuzz::DataDir() / name));
    corpus.Add(Joined(files));
    // Four files are in the list already, so Mission1 lands at index 4, the target's kFirstOlder.
    for (int mission = 1; mission <= kMissionCount; ++mission) {
        files.push_back(File(fuzz::DataDir() / ("Mission" + std::to_string(mission))));
    }
    corpus.Add(Joined(files));
    // With a single piece the target writes Setting alone and leaves the other files absent.
    corpus.Add(Joined({files[0]}));
    // The two empty pieces keep BagData at index 2; the target writes Setting and Misssion as
    // empty files.
    corpus.Add(Joined({"", "", files[2]}));
}

void StoredPreferences(Corpus corpus) {
    auto app = fuzz::StartApp();
    Preferences& preferences = Preferences::Instance();
    preferences.SetInt("Count", 3);
    preferences.SetFloat("Volume", 0.75f);
    preferences.SetString("Name", "名字");
    // Saved explicitly, because the file is read while the application is still running.
    preferences.Save();
    corpus.Add(File(fuzz::DataDir() / "preferences" / "preferences.json"));
    // Mixes JSON types under one object; g is 2^64 - 1, which no signed 64-bit integer can hold.
    corpus.Add(R"({"a":1,"b":-2.5e3,"c":"x","d":[1],"e":null,"f":true,"g":18446744073709551615})");
}

void KvDatabase(Corpus corpus) {
    auto app = fuzz::StartApp();
    SqlMgr& store = SqlMgr::Instance();
    store.Init();
    store.SetString("Name", "text");
    store.SetInt("Count", 3);
    store.SetLong("Time", 1700000000123);
    store.SetFloat("Volume", 0.5f);
    app.reset();
    corpus.Add(File(fuzz::DataDir() / "kestrin" / "db" / "data.db"));
    // The target's other input form: 24 pieces make four rows of six, each filling only the value
    // column of its own kind. Empty pieces have to stay, since leaving one out would shift every
    // later column.
    corpus.Add(Joined({"Name", "1", "", "text",          "",       "",  "Count", "2", "3",   "", "", "", "Time", "3",
                       "",     "",  "", "1700000000123", "Volume", "4", "",      "",  "0.5", ""}));
}

void KvFiles(Corpus corpus) {
    // Pairs of a key and its file's text. The number with a grouping comma and the JSON object
    // give the typed getters more than plain digits to read.
    corpus.Add(
        Joined({"Name", "text", "Count", "12", "Volume", "1,234.5", "User", R"({"tkId":"a","gameTotalTime":5})"}));
}

void IdentityFiles(Corpus corpus) {
    using Kestrin::Core::UserData;
    auto app = fuzz::StartApp();
    const UserData user{
        .tkId = "cloud", .idName = "名字", .idNumber = "11010119900307123X", .authID = "a", .gameTotalTime = 5};
    const std::string plain = Kestrin::Core::JsonUtil::ToJson(user);
    corpus.Add(plain);
    // The shipped settings leave the key of the encrypted form empty.
    if (const std::string& key = Kestrin::Core::BuildSetting::IdentityFileKey(); !key.empty()) {
        corpus.Add(*UserData::AesEncrypt_ECB(plain, key));
    }
}

void ZipArchives(Corpus corpus) {
    auto app = fuzz::StartApp();
    const std::string path = fuzz::DataDir() / "made.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const char* name : {"Setting", "kestrin/kestrin.data", "folder/"}) {
        // The name also serves as the entry's content. libzip reads the buffer only when the
        // archive is closed, which a string literal outlives.
        const std::string_view text = name;
        if (text.ends_with('/')) {
            zip_dir_add(archive, name, 0);
            continue;
        }
        const auto index = zip_file_add(archive, name, zip_source_buffer(archive, name, text.size(), 0), 0);
        // Gives the archive both methods: "Setting" has 7 characters and is stored,
        // "kestrin/kestrin.data" has 20 and is deflated.
        zip_set_file_compression(archive, index, text.size() > 10 ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    // libzip writes the archive on closing, so the file can be read only after this.
    zip_close(archive);
    corpus.Add(File(path));
}

// The first byte chooses the reader, as the target's table has them.
void ServerReplies(Corpus corpus) {
    const std::string ntp = std::string(1, '\x24') + std::string(39, '\0') + "\xE9\x00\x00\x01\x80\x00\x00\x00";
    const std::pair<char, std::string> kReplies[] = {
        {0, R"({"data":{"t":"1700000000123"}})"},
        {1, "<root><t>1700000000123</t></root>"},
        {2, R"({"currentTime":1700000000123})"},
        {3, R"({"time":"1700000000"})"},
        {4, "1700000000123456"},
        {5, "1700000000.123"},
        {6, ntp},
        {7, "1700000000123456"},
        {8, R"({"time":1700000000})"},
        {9,
         R"({"errcode":0,"errmsg":"OK","data":{"result":{"status":0,"pi":"1fffbjzos82bs9cnyj1dna7d6d29zg4esnh99u"}}})"},
        {10, R"({"data":[{"name":"universal","appID":"a","bizId":"b","secretKey":"c"}]})"},
        {11, R"({"holiday":["20260101"],"notrestday":["20260104"]})"},
        {12, R"({"secretid":"i","secretkey":"k","token":"t","expire_time":1700000000,"err_code":0})"},
    };
    // Building the prefix by count keeps reader 0 as a real leading NUL byte.
    for (const auto& [reader, reply] : kReplies) corpus.Add(std::string(1, reader) + reply);
}

// Small bundles of a few entries each, so that the fuzzer spends its time past the header.
void Bundles(Corpus corpus, const fs::path& packed) {
    std::vector<fs::path> files{packed / kResourcesFile};
    std::error_code ignored;
    // With the error code, a bundle folder that cannot be opened yields no entries instead of
    // throwing, and the resources file is still used.
    for (const auto& entry : fs::directory_iterator(packed / kBundleFolder, ignored)) files.push_back(entry.path());
    auto app = fuzz::StartApp();
    for (const fs::path& path : files) {
        const auto bundle = BundleFile::Open(path);
        if (!bundle) continue;
        // Counts the full batches written for each kind, not the entries, and starts afresh for
        // each file.
        std::map<EntryKind, int> taken;
        for (std::uint32_t kind = 0; kind <= static_cast<std::uint32_t>(EntryKind::Font); ++kind) {
            // A writer for each kind, so a seed never mixes kinds.
            BundleWriter writer;
            std::size_t size = 0;
            for (const std::string_view name : bundle->Names(static_cast<EntryKind>(kind))) {
                const auto bytes = bundle->Read(static_cast<EntryKind>(kind), name);
                // After twelve full batches the rest of the kind is passed over. As size is 0 by
                // then, no remainder follows, and a kind gives at most twelve seeds per file.
                if (!bytes || bytes->size() > kLargestSeed / 2 || taken[static_cast<EntryKind>(kind)] >= 12) continue;
                writer.Add(static_cast<EntryKind>(kind), std::string(name), std::string(*bytes));
                size += bytes->size();
                // Entries of 20,000 and 15,000 bytes make 35,000, which is over 32,768, so both go
                // out as one seed and a new writer starts empty.
                if (size > kLargestSeed / 2) {
                    corpus.Add(writer.Serialize());
                    writer = BundleWriter();
                    size = 0;
                    ++taken[static_cast<EntryKind>(kind)];
                }
            }
            // Writes the remainder that never reached the limit. A batch with no bytes in its
            // entries is left out.
            if (size > 0) corpus.Add(writer.Serialize());
        }
    }
}

}  // namespace
}  // namespace lantern

int main(int argc, char** argv) {
    using namespace lantern;
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT [PACKED]\n", argv[0]);
        return 2;
    }
    const fs::path out = argv[1];
    // Each call builds its Corpus from the braces. The functions share one data folder, which
    // StartApp empties, so each reads its files back before the next one starts an application.
    SaveFiles({out, "save_files"});
    StoredPreferences({out, "preferences"});
    KvDatabase({out, "kv_database"});
    KvFiles({out, "kv_files"});
    IdentityFiles({out, "identity_file"});
    ZipArchives({out, "zip_archive"});
    ServerReplies({out, "server_replies"});
    if (argc > 2) Bundles({out, "bundle"}, argv[2]);
    return 0;
}

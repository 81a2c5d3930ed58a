// The key-value store's file backend, one file for each key, read before SQLite and the preferences.
//
// The input is pairs of pieces between NUL bytes: a key, and the text of its file, which is written only where the key
// is a plain file name. Beyond not crashing, a value set must read back after a restart.

#include "core/kv/kv_data.h"
#include "core/kv/sql_mgr.h"
#include "core/storage/user_data.h"
#include "fuzz_app.h"

namespace lantern {
namespace {

bool IsPlainName(std::string_view key) {
    return !key.empty() && key != "." && key != ".." && key.find('/') == std::string_view::npos;
}

void ReadAll(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        KvData::HasKey(key);
        KvData::GetString(key, "fallback");
        KvData::GetInt(key, 3);
        KvData::GetLong(key, 3);
        KvData::GetFloat(key, 3);
        KvData::GetString<Kestrin::Core::UserData>(key);
    }
}

void Configure() {
    KvDataConfig& config = KvDataConfig::Instance();
    config.saveType = KvDataSaveType::File | KvDataSaveType::Sql | KvDataSaveType::PlayerPrefs;
    config.fileSavePath = (fuzz::DataDir() / "kv").string();
    SqlMgr::Instance().Init();
}

}  // namespace
}  // namespace lantern

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lantern;
    const auto pieces = fuzz::Pieces(data, size, 2 * 32);
    auto app = fuzz::StartApp();
    Configure();
    std::vector<std::string> keys{"FuzzKey"};
    for (std::size_t pair = 0; pair + 2 <= pieces.size(); pair += 2) {
        keys.emplace_back(pieces[pair]);
        if (IsPlainName(pieces[pair])) fuzz::WriteBytes(fuzz::DataDir() / "kv" / pieces[pair], pieces[pair + 1]);
    }

    ReadAll(keys);
    KvData::SetString("FuzzKey", "text");
    KvData::SetInt("FuzzInt", -5);
    KvData::SetFloat("FuzzFloat", 0.1f);
    app.reset();

    app = fuzz::StartApp({.restart = true});
    Configure();
    ReadAll(keys);
    if (KvData::GetString("FuzzKey") != "text" || KvData::GetInt("FuzzInt") != -5 ||
        KvData::GetFloat("FuzzFloat") != 0.1f) {
        fuzz::Fault("the values set did not read back");
    }
    return 0;
}

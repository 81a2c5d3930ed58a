// The save files as the game reads them at start and on entering a mission, and a step of play saved over them.
//
// The input is the files' texts with NUL between them, in the order of kFiles; a file beyond the last piece is absent.
// Beyond not crashing, no input may cost the player what they had: a file that does not read is kept, and what the
// step saved is there after a restart.
// The older file of the mission being played is the exception: the live progress supersedes it.

#include <algorithm>
#include <array>
#include <string>

#include "core/storage/file_manager.h"
#include "core/storage/json_util.h"
#include "core/storage/serialization.h"
#include "fuzz_app.h"
#include "shell/saves/game_data_manager.h"

namespace lantern {
namespace {

using Saves = GameDataManager;

constexpr std::array kFiles{"Setting",  "Misssion", "BagData",  "TipConsume", "Mission1", "Mission2", "Mission3",
                            "Mission4", "Mission5", "Mission6", "Mission7",   "Mission8", "Mission9"};
constexpr std::size_t kFirstOlder = 4;

std::string WithoutMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (text.starts_with(kMark)) text.remove_prefix(kMark.size());
    return std::string(text);
}

// Whether the game could read the text as that file: only then may it write over it.
bool Readable(std::size_t file, std::string_view bytes) {
    const std::string text = WithoutMark(bytes);
    if (text.empty()) return true;
    try {
        if (file == 2) {
            SerializationList<std::string>::FromJson(text);
        } else if (file == 3) {
            Kestrin::Core::JsonUtil::Parse(text).get<TipData>();
        } else {
            SerializationDictionary<std::string, std::string>::FromJson(text);
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The keys that a file of values names, as far as they can be made out, so that each is asked for.
std::vector<std::string> KeysOf(std::string_view bytes) {
    const auto document = Kestrin::Core::JsonUtil::TryParse(WithoutMark(bytes));
    std::vector<std::string> keys;
    if (!document.is_object() || !document.contains("keys") || !document["keys"].is_array()) return keys;
    for (const auto& key : document["keys"]) {
        if (key.is_string()) keys.push_back(key.get<std::string>());
    }
    return keys;
}

void ReadEverything(const std::vector<std::string_view>& pieces) {
    Saves::Init();
    Saves::GetMissionDatas(Saves::LastMission());
    Saves::Gold();
    Saves::AdCount();
    Saves::Language();
    Saves::IsAppraise();
    Saves::IsOpenSound();
    for (const std::string& key : KeysOf(pieces[0])) {
        Saves::GetSetttingData(key, "");
        Saves::GetSettingTime(key, 0);
        Saves::GetQuidData(key);
    }
    if (pieces.size() > 1) {
        for (const std::string& key : KeysOf(pieces[1])) {
            Saves::GetOpreationData(key);
            Saves::GetMissionData(key, 0);
            Saves::GetMissioFnData(key, 0);
        }
    }
    for (std::size_t file = kFirstOlder; file < pieces.size(); ++file) {
        const auto mission = static_cast<MissionName>(file - kFirstOlder);
        for (const std::string& key : KeysOf(pieces[file])) Saves::GetOpreationData(key, mission);
    }
    Saves::BagData();
    for (const TipsInfo& tip : Saves::tipData().TipConsume) Saves::tipData().GetTipInfoByID(tip.ID);
}

}  // namespace
}  // namespace lantern

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lantern;
    const auto pieces = fuzz::Pieces(data, size, kFiles.size());
    fuzz::AppOptions options;
    for (std::size_t file = 0; file < pieces.size(); ++file) options.files.emplace_back(kFiles[file], pieces[file]);
    auto app = fuzz::StartApp(options);

    ReadEverything(pieces);
    // Its older file is superseded by the live progress, which it shares, and so may be written over.
    const std::size_t sharing = kFirstOlder + static_cast<std::size_t>(MissionAt(Saves::LastMission()));
    Saves::AddGold(1);
    const int gold = Saves::Gold();
    Saves::SaveOperationData("FuzzStep");
    Saves::SaveGetBagData("FuzzItem");
    for (int mission = 0; mission < kMissionCount; ++mission) {
        Saves::SaveOperationData("FuzzOlderStep", static_cast<MissionName>(mission));
    }
    Saves::SaveTipData(Saves::tipData());
    app.reset();

    for (std::size_t file = 0; file < pieces.size(); ++file) {
        const auto now = fuzz::ReadBytes(fuzz::DataDir() / kFiles[file]);
        const auto setAside = fuzz::ReadBytes(fuzz::DataDir() / (std::string(kFiles[file]) + ".damaged"));
        const bool kept = now == pieces[file] || setAside == pieces[file];
        if (setAside && setAside != pieces[file]) fuzz::Fault(std::string(kFiles[file]) + ".damaged is not the file");
        if (!kept && file != sharing && !Readable(file, pieces[file]))
            fuzz::Fault(std::string(kFiles[file]) + " was lost");
    }

    app = fuzz::StartApp({.restart = true});
    Saves::GetMissionDatas(0);
    if (Saves::Gold() != gold) fuzz::Fault("the gold was not saved");
    if (!Saves::GetOpreationData("FuzzStep")) fuzz::Fault("the step was not saved");
    if (std::ranges::count(Saves::BagData(), "FuzzItem") == 0) fuzz::Fault("the item was not saved");
    return 0;
}

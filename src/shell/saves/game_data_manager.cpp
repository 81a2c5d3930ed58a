/*
 * Holds the player's settings, mission progress, bag and hint data in one State object, and stores
 * them through SaveFiles. Values are kept as text by key: getters parse them and fall back to a
 * default, while setters change the map in memory and write the whole file at once. Init loads the
 * settings and tables, and GetMissionDatas has to run before the overloads that take a mission
 * find anything. Server time and the flags beside it live in memory only and start afresh with the
 * program.
 */
#include "shell/saves/game_data_manager.h"

#include <map>

#include "core/helpers/text.h"
#include "core/log.h"
#include "core/storage/json_util.h"
#include "engine/application.h"
#include "shell/game_assets.h"
#include "shell/saves/save_files.h"
#include "shell/ui/language_manager.h"

namespace lantern {

namespace {

using SaveFiles::Values;

// These names are those of files that players already have, so the spelling has to stay; a changed
// name would leave the old save unread.
constexpr const char* kSettingFile = "Setting";
constexpr const char* kProgressFile = "Misssion";
constexpr const char* kBagFile = "BagData";
constexpr const char* kTipFile = "TipConsume";  // and the table that it starts as
constexpr const char* kProgressComplaint = "关卡存档损坏！";

// The saved parts are read when first needed at the latest, so that a save can never replace a file unread.
struct State {
    // An empty optional means not read yet, which differs from a file that was read and held
    // nothing.
    std::optional<Values> m_SettingDic;
    std::optional<Values> m_MissionDic;
    std::optional<std::vector<std::string>> m_BagData;
    TipData tipData;

    // The older files, but for that of the mission which was started first: it shares m_MissionDic.
    std::map<MissionName, Values> m_AllMissonDic;
    // Also tells GetMissionDatas that the progress has been loaded, so it reads the older files
    // just once.
    std::optional<MissionName> sharingMission;

    std::unordered_map<std::string, GameData> m_BagItemDic;
    std::unordered_map<std::string, std::vector<std::string>> m_ChatParagraphDic;
    GameDataManager::SpeakerMap m_ChatManDic;

    std::int64_t serverTime = 0;
    bool saveTime = false;
    bool otherOpen = false;
    bool hasEndGame = false;
};

State& Data() {
    return App().Slot<State>();
}

// The reference holds until m_SettingDic is reset, so it should not be kept across Init.
Values& Settings() {
    auto& settings = Data().m_SettingDic;
    if (!settings) settings = SaveFiles::ReadValues(kSettingFile, "设置存档损坏！");
    return *settings;
}

Values& Progress() {
    auto& progress = Data().m_MissionDic;
    if (!progress) progress = SaveFiles::ReadValues(kProgressFile, kProgressComplaint);
    return *progress;
}

std::vector<std::string>& BagList() {
    auto& bag = Data().m_BagData;
    if (!bag) bag = SaveFiles::ReadList(kBagFile, "道具存档信息损坏！");
    return *bag;
}

// Null if the mission had no older file, or if GetMissionDatas has not run. An empty
// sharingMission equals no mission, so the first test then fails by itself.
Values* ProgressOf(MissionName mission) {
    if (Data().sharingMission == mission) return &Progress();
    const auto found = Data().m_AllMissonDic.find(mission);
    return found == Data().m_AllMissonDic.end() ? nullptr : &found->second;
}

// Returns a copy, so the result stays valid when the map changes. An absent key gives the fallback
// and adds no entry, unlike operator[].
template <class Map>
typename Map::mapped_type ValueOf(const Map& map, const std::string& key, typename Map::mapped_type absent = {}) {
    const auto found = map.find(key);
    return found == map.end() ? absent : found->second;
}

template <class Number>
Number NumberOf(const Values& values, const std::string& key, Number defaultValue) {
    // An absent key and a text that does not parse are treated alike: both end in the default.
    return TryParseWhole<Number>(ValueOf(values, key)).value_or(defaultValue);
}

void SaveNumber(const std::string& key, int value) {
    GameDataManager::SaveSetting(key, std::to_string(value));
}

// Flags are "True" or empty, unlike the marks that are stored as "1". GetQuidData would report a
// flag saved here as not set.
void SaveFlag(const std::string& key, bool on) {
    GameDataManager::SaveSetting(key, on ? "True" : "");
}

// The player's saved copy wins over the table. On the first run the table is written out as that
// copy, so later runs start from it. If neither can be read the result is empty and nothing is
// written, so the next start tries again.
TipData LoadTips() {
    if (auto saved = SaveFiles::ReadTips(kTipFile)) return *std::move(saved);
    const auto text = LoadTableText(kTipFile);
    auto table = text ? Kestrin::Core::JsonUtil::FromJson<TipData>(*text, kTipFile) : std::nullopt;
    if (!table) return {};
    SaveFiles::Write(kTipFile, *table);
    return *std::move(table);
}

}  // namespace

void GameDataManager::Init() {
    State& data = Data();
    // Drops what is in memory so that the next line reads the file anew.
    data.m_SettingDic.reset();
    Settings();
    // Rows are keyed by their first column; if two share a key, the later one wins.
    for (const GameData& row : GameDatas::Load("BagItems").Infos) data.m_BagItemDic[row.Column(0)] = row;
    for (const GameData& row : GameDatas::Load("Chats").Infos) data.m_ChatParagraphDic[row.Column(0)] = row.List(1);
    data.tipData = LoadTips();
}

// The bag is read again on every call, but the progress only on the first, or on the first after
// DeleteMissionDic. Starting with index 2 makes Mission3 the sharing mission and looks for older
// files of the other eight.
void GameDataManager::GetMissionDatas(int missionIndex) {
    State& data = Data();
    data.m_BagData.reset();
    BagList();
    if (data.sharingMission) return;

    Progress();
    data.sharingMission = MissionAt(missionIndex);
    for (int index = 0; index < kMissionCount; ++index) {
        const MissionName mission = MissionAt(index);
        if (mission == data.sharingMission) continue;
        if (auto older = SaveFiles::ReadOlderValues(EnumName(mission), kProgressComplaint)) {
            data.m_AllMissonDic[mission] = *std::move(older);
        }
    }
}

std::string GameDataManager::GetSetttingData(const std::string& key, const std::string& defaultValue) {
    return ValueOf(Settings(), key, defaultValue);
}

std::int64_t GameDataManager::GetSettingTime(const std::string& key, std::int64_t defaultValue) {
    // Bounded so that sums and differences of times cannot overflow.
    constexpr std::int64_t kFarthest = std::int64_t{1} << 48;
    const std::int64_t time = NumberOf(Settings(), key, defaultValue);
    // Both bounds are excluded. A stored time outside them is dropped for the default, which is
    // returned as given.
    return time > -kFarthest && time < kFarthest ? time : defaultValue;
}

// Writes the complete settings file each time, so it suits single events rather than something
// done every frame.
void GameDataManager::SaveSetting(const std::string& key, const std::string& value) {
    Settings()[key] = value;
    SaveFiles::Write(kSettingFile, Settings());
}

bool GameDataManager::GetQuidData(const std::string& key) {
    // Only the exact text "1" counts; an absent key gives empty text and so false.
    return ValueOf(Settings(), key) == "1";
}

void GameDataManager::SaveQuidData(const std::string& key) {
    Log::i("SaveQuidData" + key);
    SaveSetting(key, "1");
}

int GameDataManager::Gold() {
    return NumberOf(Settings(), "Gold", 0);
}

void GameDataManager::SetGold(int gold) {
    SaveNumber("Gold", gold);
}

int GameDataManager::AdCount() {
    return NumberOf(Settings(), "AdCount", 0);
}

void GameDataManager::SetAdCount(int count) {
    SaveNumber("AdCount", count);
}

int GameDataManager::Language() {
    const int language = NumberOf(Settings(), "Language", -1);
    // The range is 1 to kLanguageCount inclusive. Anything else, such as 0 from a damaged file,
    // reads as not chosen.
    return language >= 1 && language <= LanguageManager::kLanguageCount ? language : -1;
}

void GameDataManager::SetLanguage(int language) {
    SaveNumber("Language", language);
}

int GameDataManager::LastMission() {
    // -1 means that no mission has been started, as 0 is a real index.
    return NumberOf(Settings(), "LastMission", -1);
}

void GameDataManager::SetLastMission(int missionIndex) {
    SaveNumber("LastMission", missionIndex);
}

bool GameDataManager::IsAppraise() {
    return GetSetttingData("Appraise", false);
}

void GameDataManager::SetIsAppraise(bool rated) {
    SaveFlag("Appraise", rated);
}

bool GameDataManager::IsOpenSound() {
    return GetSetttingData("OpenSound", false);
}

void GameDataManager::SetIsOpenSound(bool on) {
    SaveFlag("OpenSound", on);
}

bool GameDataManager::GetOpreationData(const std::string& key) {
    return ValueOf(Progress(), key) == "1";
}

void GameDataManager::SaveOperationData(const std::string& key) {
    // Raises the flag that tells of a new save. SaveMissionData on its own writes without raising
    // it.
    SetSaveTime(true);
    SaveMissionData(key, "1");
}

int GameDataManager::GetMissionData(const std::string& key, int defaultValue) {
    return NumberOf(Progress(), key, defaultValue);
}

float GameDataManager::GetMissioFnData(const std::string& key, float defaultValue) {
    return TryParseFloat(ValueOf(Progress(), key)).value_or(defaultValue);
}

void GameDataManager::SaveMissionData(const std::string& key, const std::string& value) {
    Progress()[key] = value;
    SaveFiles::Write(kProgressFile, Progress());
}

// Clears memory only; the files stay. The next access reads the progress file again, and with
// sharingMission reset GetMissionDatas does its full work once more.
void GameDataManager::DeleteMissionDic() {
    State& data = Data();
    data.m_MissionDic.reset();
    data.m_AllMissonDic.clear();
    data.sharingMission.reset();
}

bool GameDataManager::GetOpreationData(const std::string& key, MissionName missionName) {
    const Values* progress = ProgressOf(missionName);
    return progress && ValueOf(*progress, key) == "1";
}

void GameDataManager::SaveOperationData(const std::string& key, MissionName missionName) {
    Values* progress = ProgressOf(missionName);
    // With no data loaded for that mission, nothing is stored and the save flag stays as it was.
    if (!progress) return;
    (*progress)[key] = "1";
    SetSaveTime(true);
    SaveFiles::Write(EnumName(missionName), *progress);
}

// Index 0 deletes "Mission1" and "Mission1Bag". The index is cast without the fallback of
// MissionAt, so it has to be that of a mission. Data already in memory is not touched.
void GameDataManager::ClearMissionDatas(int missionIndex) {
    const std::string file = EnumName(static_cast<MissionName>(missionIndex));
    SaveFiles::Delete(file);
    SaveFiles::Delete(file + "Bag");
}

void GameDataManager::ResetProgress() {
    SaveFiles::Delete(kBagFile);
    SaveFiles::Delete(kProgressFile);
    // An empty list, not an empty optional: the bag counts as read and no file is consulted.
    Data().m_BagData.emplace();
    // Comes after the deletion, so that the next read cannot bring the old progress back from its
    // file.
    DeleteMissionDic();
    // Erasing changes memory only. The setters below save the settings, and that writes the
    // removal too.
    Settings().erase("Mission1Finish");
    SetHasEndGame(false);
    SetIsOpenSound(IsOpenSound());
    SetLastMission(0);
}

const std::vector<std::string>& GameDataManager::BagData() {
    return BagList();
}

void GameDataManager::SaveGetBagData(const std::string& key) {
    SetSaveTime(true);
    // The list may hold the same name more than once, one entry for each item gained.
    BagList().push_back(key);
    SaveFiles::Write(kBagFile, BagList());
}

void GameDataManager::SaveUseBagData(const std::string& key) {
    SetSaveTime(true);
    std::vector<std::string>& bag = BagList();
    // Takes out the first match only: using "key" from key, lamp, key leaves lamp, key. A name
    // that is not there leaves the list as it is.
    if (const auto item = std::ranges::find(bag, key); item != bag.end()) bag.erase(item);
    SaveFiles::Write(kBagFile, bag);
}

// The columns are name, sprite, type and big sprite. A type that does not parse becomes 0, and an
// empty fourth column means that there is no big sprite to load.
std::optional<ItemInfo> GameDataManager::GetItemInfo(const std::string& itemName) {
    const GameData row = ValueOf(Data().m_BagItemDic, itemName);
    // An unknown name yields a default row, which is recognised by its lack of texts.
    if (row.Texts.empty()) {
        Log::e("没有道具:" + itemName + "的信息");
        return std::nullopt;
    }
    ItemInfo info(itemName, static_cast<ItemType>(TryParseWhole<int>(row.Column(2)).value_or(0)));
    info.m_Sprite = LoadSprite(row.Column(1));
    if (!row.Column(3).empty()) info.m_BigSprite = LoadSprite(row.Column(3));
    return info;
}

const TipData& GameDataManager::tipData() {
    return Data().tipData;
}

void GameDataManager::SaveTipData(const std::optional<TipData>& data) {
    // Nothing to save leaves both the file and the data in memory as they are.
    if (!data) return;
    SaveFiles::Write(kTipFile, *data);
    Data().tipData = *data;
}

std::vector<std::string> GameDataManager::ChatParagraph(const std::string& paragraphId) {
    // An unknown paragraph gives an empty list, so callers need no separate check for existence.
    return ValueOf(Data().m_ChatParagraphDic, paragraphId);
}

int GameDataManager::ChatMan(const std::string& lineId) {
    // An unknown line gives 0, which cannot be told from a stored 0.
    return ValueOf(Data().m_ChatManDic, lineId);
}

void GameDataManager::InitChatsManData(SpeakerMap speakers) {
    // Replaces the whole map; speakers from an earlier call are not kept.
    Data().m_ChatManDic = std::move(speakers);
}

std::int64_t GameDataManager::ServerTime() {
    return Data().serverTime;
}

void GameDataManager::SetServerTime(std::int64_t unixSeconds) {
    Data().serverTime = unixSeconds;
}

bool GameDataManager::SaveTime() {
    return Data().saveTime;
}

void GameDataManager::SetSaveTime(bool saved) {
    Data().saveTime = saved;
}

bool GameDataManager::OtherOpen() {
    return Data().otherOpen;
}

void GameDataManager::SetOtherOpen(bool open) {
    Data().otherOpen = open;
}

bool GameDataManager::HasEndGame() {
    return Data().hasEndGame;
}

void GameDataManager::SetHasEndGame(bool ended) {
    // Not written to any file, so it is false again after a restart.
    Data().hasEndGame = ended;
}

}  // namespace lantern

#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "shell/missions/mission_name.h"
#include "shell/saves/records.h"

namespace lantern {

// The one store of what the player has done, and of the item and dialogue tables. Every change is written through to
// its file at once. A stored number that does not parse reads as its default.
class GameDataManager {
public:
    using SpeakerMap = std::unordered_map<std::string, int>;

    // Reads the settings, the tables and the hints, once the bundles are loaded.
    static void Init();
    // On entering a mission: reads the bag again and, once in a run, the progress.
    static void GetMissionDatas(int missionIndex);

    // Settings, which outlast a new game. A flag is on while its value is not empty.
    static std::string GetSetttingData(const std::string& key, const std::string& defaultValue);
    // A template, so that a literal default means a text.
    static bool GetSetttingData(const std::string& key, std::same_as<bool> auto defaultValue) {
        return !GetSetttingData(key, defaultValue ? "1" : "").empty();
    }
    static std::int64_t GetSettingTime(const std::string& key, std::int64_t defaultValue);  // Unix seconds
    static void SaveSetting(const std::string& key, const std::string& value);
    static bool GetQuidData(const std::string& key);
    static void SaveQuidData(const std::string& key);

    static int Gold();
    static void SetGold(int gold);
    static void AddGold(int amount) { SetGold(Gold() + amount); }
    static int AdCount();
    static void SetAdCount(int count);
    static int Language();  // 1 to 7, or -1 before one is chosen
    static void SetLanguage(int language);
    static int LastMission();  // -1 before any
    static void SetLastMission(int missionIndex);
    static bool IsAppraise();
    static void SetIsAppraise(bool rated);
    static bool IsOpenSound();
    static void SetIsOpenSound(bool on);

    // Progress, which all missions share. A step is done when its value is exactly "1".
    static bool GetOpreationData(const std::string& key);
    static void SaveOperationData(const std::string& key);
    static int GetMissionData(const std::string& key, int defaultValue);
    static float GetMissioFnData(const std::string& key, float defaultValue);
    static void SaveMissionData(const std::string& key, const std::string& value);
    static void DeleteMissionDic();

    // The older form, with a file for each mission. A damaged one reads as empty and takes no steps.
    static bool GetOpreationData(const std::string& key, MissionName missionName);
    static void SaveOperationData(const std::string& key, MissionName missionName);
    static void ClearMissionDatas(int missionIndex);

    // For a new game: forgets the bag and the progress, and keeps gold, language, sound and hints.
    static void ResetProgress();

    // The names in the bag, in the order of picking up. Scenes go through Window_Bag, which calls these.
    static const std::vector<std::string>& BagData();
    static void SaveGetBagData(const std::string& key);
    static void SaveUseBagData(const std::string& key);
    // Nothing, and an error line, for a name that the table lacks.
    static std::optional<ItemInfo> GetItemInfo(const std::string& itemName);

    static const TipData& tipData();
    static void SaveTipData(const std::optional<TipData>& data);

    // The line ids of a paragraph, none when it is unknown; and the speaker of a line, 0 for nobody.
    static std::vector<std::string> ChatParagraph(const std::string& paragraphId);
    static int ChatMan(const std::string& lineId);
    static void InitChatsManData(SpeakerMap speakers);

    // The rest lasts for one run only.
    static std::int64_t ServerTime();  // the device's clock at boot
    static void SetServerTime(std::int64_t unixSeconds);
    static bool SaveTime();  // a step or the bag was saved since the bar last looked
    static void SetSaveTime(bool saved);
    static bool OtherOpen();  // a window covers the mission
    static void SetOtherOpen(bool open);
    static bool HasEndGame();
    static void SetHasEndGame(bool ended);
};

}  // namespace lantern

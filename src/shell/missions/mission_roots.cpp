/*
 * Decides what happens on entering a mission: a dialogue paragraph, an ad, both or neither, looked
 * up in a table by the mission's number. Separate keys in the progress data keep the two from
 * repeating.
 */
#include "shell/missions/mission_roots.h"

#include "sdk/ads/ad_manager.h"
#include "shell/saves/game_data_manager.h"
#include "shell/windows/chat.h"

namespace lantern {

namespace {

// What happens on first entering a mission.
struct Arrival {
    const char* paragraph = nullptr;
    bool showsAd = false;
};

// The order is that of MissionName, so the third row belongs to Mission3.
constexpr std::array<Arrival, kMissionCount> kArrivals{{
    {},
    {"3"},
    {"4", true},
    {"6", true},
    {"10", true},
    {},
    {"13", true},
    {nullptr, true},
    {nullptr, true},
}};

void ShowAdOnce(const std::string& key) {
    AdManager& ads = *AdManager::Instance();
    // An ad that is not ready leaves the key unsaved, so it is still due next time. Once shown, it
    // is saved whatever the result.
    if (GameDataManager::GetOpreationData(key) || !ads.IsRewardAdOk()) return;
    ads.ShowRewardAd([key](bool) { GameDataManager::SaveOperationData(key); });
}

}  // namespace

void EnterMission(MissionName name) {
    const Arrival& arrival = kArrivals.at(static_cast<std::size_t>(name));
    // For Mission3 the keys are "GoMission3" and "GoMission3VideoAd".
    const std::string key = "Go" + EnumName(name);
    if (arrival.paragraph && !GameDataManager::GetOpreationData(key)) {
        PlayDialogue(arrival.paragraph);
        if (name == MissionName::Mission5) GameDataManager::SaveSetting("BtnApriseOpen", "1");
        GameDataManager::SaveOperationData(key);
    }
    if (arrival.showsAd) ShowAdOnce(key + "VideoAd");
}

}  // namespace lantern

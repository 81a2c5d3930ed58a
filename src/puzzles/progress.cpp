/*
 * Raises saved progress numbers, shows captions and takes used items out of the bag.
 */
#include "puzzles/progress.h"

#include "shell/saves/game_data_manager.h"
#include "shell/ui/ui_root.h"
#include "shell/windows/bag.h"

namespace lantern {

void RaiseProgress(const std::string& key, int value) {
    // With 3 saved, a value of 2 or 3 leaves it alone and 4 is written, as text.
    if (GameDataManager::GetMissionData(key, 1) < value) GameDataManager::SaveMissionData(key, std::to_string(value));
}

void ShowCaption(const std::string& textId) {
    if (!textId.empty()) UIRoot::Instance().ShowTop(textId);
}

void TakeItems(const std::vector<std::string>& itemNames) {
    for (const std::string& name : itemNames) Bag()->DeleteItem(name);
}

}  // namespace lantern

/*
 * Finds hints by ID, splits table columns into lists and loads data tables, giving null or an
 * empty result when there is nothing to find.
 */
#include "shell/saves/records.h"

#include <algorithm>

#include "core/helpers/text.h"
#include "core/storage/json_util.h"
#include "shell/game_assets.h"

namespace lantern {

const TipsInfo* TipData::GetTipInfoByID(int id) const {
    // The first row wins if two share an ID. The pointer leads into TipConsume, so changing that
    // vector can leave it dangling.
    const auto row = std::ranges::find(TipConsume, id, &TipsInfo::ID);
    return row == TipConsume.end() ? nullptr : &*row;
}

std::vector<std::string> GameData::List(std::size_t index) const {
    const std::string column = Column(index);
    return column.empty() ? std::vector<std::string>() : SplitAt(column, ';');
}

GameDatas GameDatas::Load(const std::string& name) {
    const auto text = LoadTableText(name);
    return text ? Kestrin::Core::JsonUtil::FromJson<GameDatas>(*text, name).value_or(GameDatas()) : GameDatas();
}

}  // namespace lantern

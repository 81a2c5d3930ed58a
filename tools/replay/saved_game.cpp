/*
 * Answers questions about the game's progress by parsing its JSON save files anew at each call.
 */
#include "replay/saved_game.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/io/files.h"

namespace lantern::SavedGame {
namespace {

std::vector<std::string> ListIn(const std::filesystem::path& file, const char* member) {
    // A file that cannot be read, such as one not yet written, counts as an empty list.
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text) return {};
    return nlohmann::json::parse(*text).at(member).get<std::vector<std::string>>();
}

}  // namespace

bool HasKey(const std::filesystem::path& dataDir, const std::string& key) {
    const std::filesystem::path file = dataDir / "Misssion";
    const std::vector<std::string> keys = ListIn(file, "keys");
    const auto found = std::ranges::find(keys, key);
    // The two lists run side by side: the value at a key's index is "1" once it is done.
    return found != keys.end() && ListIn(file, "values").at(found - keys.begin()) == "1";
}

bool HasItem(const std::filesystem::path& dataDir, const std::string& item) {
    return std::ranges::count(ListIn(dataDir / "BagData", "target"), item) > 0;
}

}  // namespace lantern::SavedGame

#pragma once

#include <filesystem>
#include <string>

// What the save files in a data folder say, read from outside the game. A damaged file throws.
namespace lantern::SavedGame {

bool HasKey(const std::filesystem::path& dataDir, const std::string& key);  // the progress key is done
bool HasItem(const std::filesystem::path& dataDir, const std::string& item);

}  // namespace lantern::SavedGame

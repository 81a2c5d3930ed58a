#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/helpers/dictionary.h"
#include "shell/saves/records.h"

// The save files on disk. One that is missing reads as empty. So does a damaged one, which is first set aside under its
// name plus ".damaged", where no later save overwrites it. While the folder is full or read-only, what is written
// is kept in memory, and saved once that is possible again.
namespace lantern::SaveFiles {

using Values = Dictionary<std::string, std::string>;

// `complaint` is logged, and shown to the player, when the file is damaged.
Values ReadValues(const std::string& file, const std::string& complaint);
std::vector<std::string> ReadList(const std::string& file, const std::string& complaint);
std::optional<TipData> ReadTips(const std::string& file);

// For the files that the game no longer writes: a damaged one is only logged, and gives nothing, so that nothing is
// written over it.
std::optional<Values> ReadOlderValues(const std::string& file, const std::string& complaint);

void Write(const std::string& file, Values& values);
void Write(const std::string& file, std::vector<std::string>& list);
void Write(const std::string& file, const TipData& tips);
void Delete(const std::string& file);

}  // namespace lantern::SaveFiles

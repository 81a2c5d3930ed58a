#pragma once

#include <string>
#include <vector>

// Small steps of the story that puzzles and scene scripts have in common.
namespace lantern {

// Saves a number of the progress that starts at 1, such as "Chapter", unless it is that high already.
void RaiseProgress(const std::string& key, int value);

// An empty id shows nothing.
void ShowCaption(const std::string& textId);

// Those that are not in the bag are passed over.
void TakeItems(const std::vector<std::string>& itemNames);

}  // namespace lantern

#pragma once

#include <filesystem>

namespace lantern {

// What pack wrote: for the game, for its developer build, and for a `lantern_fixture` of that name.
std::filesystem::path GameContentDir();
std::filesystem::path DeveloperContentDir();
std::filesystem::path FixtureDir(const char* name);

// A file of the source tree, by its path below tests/.
std::filesystem::path TestFile(const char* path);

}  // namespace lantern

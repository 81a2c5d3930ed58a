#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/application.h"

// What the fuzz targets share. Each input runs in an application of its own on an emptied data folder, so that one
// input cannot hide a fault behind what an earlier one left.
namespace lantern::fuzz {

// The process's own data folder, in memory where the system has a place for it.
const std::filesystem::path& DataDir();

// A folder for the content of the next application, which StartApp leaves as it is.
const std::filesystem::path& ContentDir();

struct AppOptions {
    std::filesystem::path contentDir;
    bool restart = false;  // keeps the data folder as the last application left it; otherwise it is emptied
    // Put in the data folder, by their paths in it, before the application starts.
    std::vector<std::pair<std::filesystem::path, std::string_view>> files;
    bool components = false;  // registers every component type, which templates need and which takes some time
};

// An application on the data folder, with the desktop device installed. Its log is silent unless LANTERN_FUZZ_LOG is
// set.
std::unique_ptr<Application> StartApp(const AppOptions& options = {});

// The input's pieces between NUL bytes, which no text file of the game holds; at most `most` of them.
std::vector<std::string_view> Pieces(const std::uint8_t* data, std::size_t size, std::size_t most);

void WriteBytes(const std::filesystem::path& path, std::string_view bytes);
std::optional<std::string> ReadBytes(const std::filesystem::path& path);

// Stops the run with a report: the program broke a promise that no input may break.
[[noreturn]] void Fault(const std::string& what);

}  // namespace lantern::fuzz

#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <variant>

#include "engine/base/math.h"

namespace lantern {

// What the game's command line says, with the usual folders where it says nothing.
struct Options {
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    std::optional<Vec2i> size;
};

// An exit code instead, once it has printed the help or what is wrong.
std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

// From "1136x640"; nothing for what is not a size that a screen could have.
std::optional<Vec2i> ParseScreenSize(std::string_view text);

// Where the build puts the packed content, found from the running program.
std::filesystem::path DefaultContentDir();

}  // namespace lantern

/*
 * Turns the command line into the folders and window size of a run, starting from defaults found
 * through the environment and the program's own place. The size text goes through ParseScreenSize
 * twice, once to reject a bad one while parsing and once for its value.
 */
#include "app/options.h"

#include <charconv>
#include <cstdlib>

#include <CLI/CLI.hpp>

namespace lantern {
namespace {

namespace fs = std::filesystem;

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const char* const end = text.data() + text.size();
    // Text after the digits, as in "640px", stops the parse short of the end. Empty or overflowing
    // text leaves side at 0, which the lower bound rejects.
    if (std::from_chars(text.data(), end, side).ptr != end || side < 64 || side > 8192) return std::nullopt;
    return side;
}

// The XDG rules say to ignore a variable that holds no absolute path.
fs::path DefaultDataDir() {
    const auto folderIn = [](const char* variable) {
        const char* value = std::getenv(variable);
        return fs::path(value ? value : "");
    };
    const fs::path dataHome = folderIn("XDG_DATA_HOME");
    // With HOME unset as well the path is relative, and ParseOptions then resolves it against the
    // working directory.
    return (dataHome.is_absolute() ? dataHome : folderIn("HOME") / ".local/share") / "ninth-lantern";
}

}  // namespace

std::variant<Options, int> ParseOptions(int argc, const char* const* argv) {
    std::string dataDir = DefaultDataDir();
    std::string contentDir = DefaultContentDir();
    std::string size;
    CLI::App parser("The Ninth Lantern, an escape-room adventure. F11 fills the screen.", "ninth-lantern");
    parser.add_option("--data-dir", dataDir, "Where saves and settings are kept")
        ->type_name("DIR")
        ->capture_default_str();
    parser.add_option("--size", size, "The window's size, such as 1136x640")
        ->type_name("WxH")
        ->check(
            [](const std::string& text) { return ParseScreenSize(text) ? "" : "expected a size such as 1136x640"; });
    parser.add_option("--content", contentDir, "Packed content to run in place of the game's")->type_name("DIR");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports a request for help by an exception too, so this also covers a successful
        // exit.
        return parser.exit(error);
    }
    return Options{fs::absolute(dataDir), fs::absolute(contentDir), ParseScreenSize(size)};
}

std::optional<Vec2i> ParseScreenSize(std::string_view text) {
    // Only the first cross divides: "800x600x2" leaves "600x2" as the height, which ParseSide
    // refuses.
    const std::size_t cross = text.find('x');
    if (cross == text.npos) return std::nullopt;
    const auto width = ParseSide(text.substr(0, cross));
    const auto height = ParseSide(text.substr(cross + 1));
    return width && height ? std::optional(Vec2i(*width, *height)) : std::nullopt;
}

fs::path DefaultContentDir() {
    // Goes up twice, from the program's file to its folder and to the one above: /games/bin/play
    // leads to /games/content.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

}  // namespace lantern

/*
 * Turns a command line into one run of the game without a window: the options fill an
 * ApplicationSetup, the scripts are parsed, and a single Player acts them out in turn. An
 * exception from any of this reaches main, which prints its message to stderr and returns 1.
 */
#include <array>
#include <cstdio>
#include <optional>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/options.h"
#include "replay/player.h"
#include "replay/script.h"
#include "scratch_folder.h"

namespace lantern {
namespace {

// In the order in which the help of --language lists them: the number given there, less one, is
// the index here.
constexpr std::array kLanguages{"zh", "en", "de", "ru", "fr", "ja", "ko"};

void Play(PlayerOptions options, const std::vector<std::string>& files) {
    std::vector<Script> scripts;
    scripts.reserve(files.size());
    // All are parsed before the game launches, so a mistake in the last script shows before the
    // first has played a line.
    for (const std::string& file : files) scripts.push_back(Script::FromFile(file));

    std::optional<ScratchFolder> scratch;  // the data folder of a run that names none
    if (options.setup.dataDir.empty()) options.setup.dataDir = scratch.emplace("lantern-replay").Path();
    std::filesystem::create_directories(options.setup.dataDir);

    // Constructed after the scratch folder and so destroyed before it, even when a script throws.
    Player player(std::move(options));
    for (const Script& script : scripts) script.Run(player);
    // Checks what the game logs as it shuts down; the destructor alone would let such errors pass.
    player.Quit();
}

int Main(int argc, char** argv) {
    PlayerOptions options;
    ApplicationSetup& setup = options.setup;
    setup.contentDir = DefaultContentDir();
    std::vector<std::string> files;
    std::string size = "1136x640";
    // Counts from 1, so 2 picks "en".
    std::size_t language = 2;
    bool verbose = false;

    CLI::App command("Plays the game from scripts, without a window. docs/replay.md describes their lines.");
    command.add_option("SCRIPT", files, "Played one after the other, in one run")->required();
    command.add_option("--data-dir", setup.dataDir, "The player's files; a fresh folder by default")->type_name("DIR");
    command.add_option("--content", setup.contentDir, "What pack wrote; the game's by default")->type_name("DIR");
    command.add_option("--size", size, "The screen in pixels")->type_name("WxH")->capture_default_str();
    command
        .add_option("--language", language, "The device's: Chinese, English, German, Russian, French, Japanese, Korean")
        ->check(CLI::Range(std::size_t{1}, kLanguages.size()));
    command.add_flag("--restart-each-step", options.restartEachStep, "Quit, relaunch and continue at every step");
    command.add_flag("--verbose", verbose, "Print the game's log");
    CLI11_PARSE(command, argc, argv);

    const std::optional<Vec2i> screenSize = ParseScreenSize(size);
    if (!screenSize) throw ReplayError(size + " is not the size of a screen");
    setup.screenSize = *screenSize;
    setup.systemLanguage = kLanguages.at(language - 1);
    if (verbose) setup.logSink = [](LogLevel, const std::string& message) { fmt::print(stderr, "{}\n", message); };
    Play(std::move(options), files);
    return 0;
}

}  // namespace
}  // namespace lantern

int main(int argc, char** argv) {
    try {
        return lantern::Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

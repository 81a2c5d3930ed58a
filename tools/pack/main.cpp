/*
 * The command line of the packer: it reads the options, then either renders a preview of one
 * drawing or packs the content folders. Both ways return a list of errors, which Finish prints and
 * turns into the exit code. Exceptions that get past them end in main, which reports them and
 * fails as well.
 */
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "app/components.h"
#include "engine/scene/component_registry.h"
#include "pack/pack.h"
#include "pack/preview.h"

namespace lantern::Packing {
namespace {

std::filesystem::path CacheFolder() {
    const auto folderIn = [](const char* variable) {
        const char* value = std::getenv(variable);
        // An unset variable gives an empty path, which is not absolute.
        return std::filesystem::path(value ? value : "");
    };
    const auto cache = folderIn("XDG_CACHE_HOME");
    // A relative XDG_CACHE_HOME is ignored in favour of .cache under HOME.
    return (cache.is_absolute() ? cache : folderIn("HOME") / ".cache") / "ninth-lantern";
}

// One line that changes on a terminal; in a log, a line for each tenth.
void ShowProgress(std::size_t done, std::size_t total, const std::string& label) {
    if (isatty(STDOUT_FILENO)) {
        fmt::print("\r\033[K[{}/{}] Packing {}{}", done, total, label, done == total ? "\n" : "");
    } else if (done * 10 / total != (done - 1) * 10 / total) {
        // Prints only when the count enters a new tenth. Of 50, item 5 goes from 0 to 1 and is
        // printed, while item 6 stays at 1 and is not. `done` counts from 1, as 0 would wrap round
        // in the subtraction.
        fmt::print("[{}/{}] Packing {}\n", done, total, label);
    }
    // The terminal line has no newline until the end, so it could otherwise sit in the buffer
    // unseen.
    std::fflush(stdout);
}

int Finish(const std::vector<std::string>& errors) {
    if (errors.empty()) return EXIT_SUCCESS;
    for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
    fmt::print(stderr, "pack: {} error{}; nothing was written\n", errors.size(), errors.size() == 1 ? "" : "s");
    return EXIT_FAILURE;
}

int Main(int argc, char** argv) {
    // These are the defaults, in the order of the struct's fields; an option changes its field
    // only when it is given.
    PackRequest pack{{}, {}, CacheFolder(), std::thread::hardware_concurrency(), ShowProgress};
    PreviewRequest preview;
    std::vector<std::filesystem::path> previewFiles;

    CLI::App options("Turns content into the files that the game loads; see docs/content.md.", "pack");
    auto* content =
        options.add_option("--content", pack.roots, "A folder of content; later ones lie over earlier ones")
            ->check(CLI::ExistingDirectory);
    auto* out = options.add_option("--out", pack.out, "The folder to pack into")->needs(content);
    options.add_option("--jobs", pack.threads, "Threads to use; all cores by default")->envname("LANTERN_PACK_JOBS");
    auto* look = options.add_option("--preview", previewFiles, "DRAWING OUT.png: render one drawing and pack nothing")
                     ->expected(2)
                     ->excludes(out);
    options.add_option("--hide", preview.hide, "Ids to leave out of the preview")->delimiter(',')->needs(look);
    options.add_option("--only", preview.only, "Ids to show alone in the preview")->delimiter(',')->needs(look);
    options.add_option("--scale", preview.scale, "Pixels per unit of the preview")
        ->check(CLI::Range(0.05, 8.0))
        ->needs(look);
    // Returns from this function when parsing fails or only the help was asked for.
    CLI11_PARSE(options, argc, argv);

    // A preview needs neither --out nor the component registry, so it is dealt with first.
    if (*look) {
        preview.roots = pack.roots;
        preview.drawing = previewFiles[0];
        preview.png = previewFiles[1];
        return Finish(Preview(preview));
    }
    // "One of the two" is checked by hand after parsing, but is reported in the same way as the
    // parser's own errors.
    if (!*out) return options.exit(CLI::RequiredError("--out or --preview"));

    ComponentRegistry registry;
    // The registry must be filled before packing, since component names are looked up in it.
    RegisterAllComponents(registry);
    return Finish(Pack(pack, registry).errors);
}

}  // namespace
}  // namespace lantern::Packing

int main(int argc, char** argv) {
    try {
        return lantern::Packing::Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "pack: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

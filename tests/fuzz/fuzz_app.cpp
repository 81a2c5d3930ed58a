/*
 * Sets up the application for one fuzz input and holds the file helpers around it. StartApp
 * empties the data folder unless a restart is asked for, then writes the input's files, and only
 * then builds the application, which so finds them at start. The folders are made once per process
 * below one base, which an exit handler removes. The seed is the same for every application, so it
 * adds no difference between runs of one input.
 */
#include "fuzz_app.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "app/components.h"
#include "engine/application_setup.h"
#include "engine/scene/component_registry.h"
#include "platform/desktop/desktop_device.h"

namespace lantern::fuzz {
namespace {

namespace fs = std::filesystem;

// Below a folder of the process, which goes when it ends. Left behind by a crash, it would only hold the input that
// caused it, which libFuzzer keeps anyway.
fs::path MakeFolder(const char* name) {
    // Kept apart from the statics, which are gone by the time the folder is removed.
    static const fs::path* const base = [] {
        const fs::path memory = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        // The process id keeps fuzzers running side by side out of each other's folders.
        const auto* folder = new fs::path(memory / ("lantern-fuzz-" + std::to_string(getpid())));
        std::atexit([] { fs::remove_all(*base); });
        return folder;
    }();
    fs::create_directories(*base / name);
    return *base / name;
}

void Empty(const fs::path& folder) {
    // Removes the entries but not the folder itself, which MakeFolder creates only once per
    // process.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
}

}  // namespace

const fs::path& DataDir() {
    static const fs::path folder = MakeFolder("data");
    return folder;
}

const fs::path& ContentDir() {
    static const fs::path folder = MakeFolder("content");
    return folder;
}

std::unique_ptr<Application> StartApp(const AppOptions& options) {
    if (!options.restart) Empty(DataDir());
    for (const auto& [path, bytes] : options.files) WriteBytes(DataDir() / path, bytes);
    ApplicationSetup setup;
    setup.dataDir = DataDir();
    setup.contentDir = options.contentDir;
    setup.seed = 1;
    static const bool verbose = std::getenv("LANTERN_FUZZ_LOG") != nullptr;
    setup.logSink = [](LogLevel, const std::string& line) {
        if (verbose) std::fprintf(stderr, "%s\n", line.c_str());
    };
    auto app = std::make_unique<Application>(std::move(setup));
    if (options.components) RegisterAllComponents(ComponentRegistry::Instance());
    InstallDesktopDevice();
    return app;
}

std::vector<std::string_view> Pieces(const std::uint8_t* data, std::size_t size, std::size_t most) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // "a", NUL, "b" has size 3: the first piece ends at 1, the second starts at 2 and ends at 3,
    // and start = 4 stops the loop. With <=, a trailing NUL yields a last empty piece, and empty
    // input yields one empty piece. The pieces are views into data, and what follows the last
    // allowed piece is dropped.
    while (pieces.size() < most && start <= input.size()) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        pieces.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::optional<std::string> ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened gives nullopt, which callers can tell from an empty file.
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void Fault(const std::string& what) {
    std::fprintf(stderr, "FUZZ FAULT: %s\n", what.c_str());
    std::abort();
}

}  // namespace lantern::fuzz

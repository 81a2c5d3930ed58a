/*
 * Measures the game against fixed targets and prints a row for each result. The drawn walkthrough
 * gives frame times and memory, an undrawn one gives total speed and leaves its saves in a shared
 * folder, and the start and still-title measurements then launch from those saves. For the start
 * time the program runs itself again with a special argument, which leads to DrawTitleAndExit
 * instead of the measurements.
 */
#include <algorithm>
#include <cstdlib>
#include <ctime>

#include <fmt/core.h>
#include <sys/resource.h>

#include "app/launch.h"
#include "engine/host/window.h"
#include "frame_meter.h"
#include "support/folders.h"
#include "support/virtual_display.h"
#include "support/walkthrough.h"

namespace lantern {
namespace {

constexpr std::string_view kToTitle = "--to-title";

// A value equal to its target still passes. The flush shows each row at once, before the next long
// measurement begins.
void Row(std::string_view what, double value, std::string_view unit, double target) {
    fmt::print("{:<58}{:>9.2f} {:<7}target {:<5}{}\n", what, value, unit, target, value <= target ? "" : " MISSED");
    std::fflush(stdout);
}

// Linux gives ru_maxrss in kilobytes. It is the highest value in the life of the process, so it
// never falls between two calls.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1000;
}

std::unique_ptr<Application> LaunchQuietly(const std::filesystem::path& saves) {
    return Launch({.dataDir = saves, .contentDir = GameContentDir(), .logSink = [](LogLevel, const std::string&) {}});
}

// Run in a process of its own, so that loading the program counts too.
[[noreturn]] void DrawTitleAndExit(const std::filesystem::path& saves) {
    const auto application = LaunchQuietly(saves);
    SoftwareSurface surface;
    Presenter presenter(surface);
    // Drawing comes before the check, so the frame in which the title becomes active is drawn too.
    do {
        application->Frame(1.0f / 60);
        presenter.Present();
    } while (!Sight::IsActive("Window_Start"));
    // Ends without running destructors or exit handlers, which keeps the teardown out of the start
    // time.
    std::_Exit(EXIT_SUCCESS);
}

void MeasureDrawnWalkthrough() {
    // Declared before the game because the game's callback refers to it, but filled only after the
    // game exists. No frame may run in between, as the callback would find it empty.
    std::optional<FrameMeter> meter;
    Playthrough game(PlayerOptions{.aroundFrame = [&](const Action& runFrame) { meter->Measure(runFrame); }});
    meter.emplace();
    for (const WalkStep& step : Walkthrough()) game.Play(step);
    const double firstPeak = PeakMegabytes();
    Row("game logic per frame, saves aside, 99th percentile", meter->LogicPercentile99(), "ms", 0.5);
    Row("drawing a frame, 99th percentile", meter->DrawingPercentile99(), "ms", 8);
    Row("longest frame when a close-up or window opens", meter->LongestOpening(), "ms", 33);
    Row("peak memory over the walkthrough", firstPeak, "MB", 160);

    // Since the peak cannot fall, any rise over the first figure is memory that the second
    // walkthrough needed on top.
    for (const WalkStep& step : SecondWalkthrough()) game.Play(step);
    Row("peak memory after a second one", PeakMegabytes(), "MB", 160);
    meter.reset();  // its pictures belong to the game
}

// Leaves the saves of a finished game, with which a launch stops at the title.
void MeasureBlindWalkthrough(const TempDir& saves) {
    const double milliseconds = Timed([&] {
        Playthrough game;
        for (const WalkStep& step : Walkthrough()) game.Play(step);
        std::filesystem::copy(game.Saves(), saves.Path(), std::filesystem::copy_options::recursive);
    });
    Row("the whole walkthrough without drawing", milliseconds / 1000, "s", 15);
}

void MeasureStart(const TempDir& saves) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    // With exec the shell turns into the program instead of waiting for it as a child. The quotes
    // keep a path with spaces in one piece.
    const std::string command = fmt::format("exec '{}' {} '{}'", program, kToTitle, saves.Path().string());
    std::array<double, 9> times{};
    for (double& time : times) {
        time = Timed([&] {
            if (std::system(command.c_str()) != 0) throw std::runtime_error("The title was not drawn");
        });
    }
    std::ranges::sort(times);
    Row("process start to the title drawn, median of nine", times[times.size() / 2], "ms", 120);
}

void MeasureStillScreen(const TempDir& saves) {
    const VirtualDisplay display;
    // Has to be set before the window is made, for SDL to choose its renderer by it.
    setenv("SDL_RENDER_DRIVER", "software", true);
    Window window("Bench", Vec2i(1136, 640));
    const auto application = LaunchQuietly(saves.Path());
    const auto run = [&](int frames) {
        while (frames-- > 0) window.Step(*application);
    };
    // Lets the title settle first, so that frames drawn while it appears are not counted.
    run(180);
    const int drawnBefore = window.FramesDrawn();
    const std::clock_t clockBefore = std::clock();
    const double milliseconds = Timed([&] { run(300); });
    // std::clock counts processor time over all threads: 50 ms of it during 5000 ms of real time
    // makes a share of 1%.
    const double busy = 1000.0 * static_cast<double>(std::clock() - clockBefore) / CLOCKS_PER_SEC;
    Row("frames drawn on the still title, in a real window", window.FramesDrawn() - drawnBefore, "", 0);
    Row("share of a core that it takes", 100 * busy / milliseconds, "%", 2);
}

void MeasureBundles() {
    double bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(GameContentDir() / "bundles")) {
        bytes += static_cast<double>(file.file_size());
    }
    Row("the five bundles", bytes / 1e6, "MB", 40);
}

}  // namespace
}  // namespace lantern

int main(int argc, char** argv) {
    using namespace lantern;
    if (argc == 3 && argv[1] == kToTitle) DrawTitleAndExit(argv[2]);

    const TempDir saves;
    // Goes first because the peak memory belongs to the whole process, and work done earlier would
    // count in it. The blind walkthrough must come before the two measurements that launch from
    // its saves.
    MeasureDrawnWalkthrough();
    MeasureBlindWalkthrough(saves);
    MeasureStart(saves);
    MeasureStillScreen(saves);
    MeasureBundles();
}

/*
 * Starts the game from its command line and keeps it running until it asks to exit for good. One
 * window serves the whole run, while each restart gets a new application inside it; any standard
 * exception that escapes ends in an error box and a failure code.
 */
#include <cstdlib>
#include <exception>

#include "app/launch.h"
#include "app/options.h"
#include "engine/audio/audio_output.h"
#include "engine/host/window.h"
#include "engine/render/sprite.h"
#include "platform/desktop/desktop_device.h"

namespace lantern {
namespace {

constexpr const char* kTitle = "The Ninth Lantern";

int Play(const Options& options) {
    Window window(kTitle, options.size);
    for (;;) {
        // Filled anew in each round, because Launch takes it over.
        ApplicationSetup setup;
        setup.dataDir = options.dataDir;
        setup.contentDir = options.contentDir;
        setup.screenSize = window.PixelSize();
        setup.network = NetworkSetup::System();
        setup.openAudioOutput = OpenSdlAudioOutput;
        setup.systemLanguage = DesktopLanguage();
        const auto application = Launch(std::move(setup), [] { DesktopHost::Instance() = DesktopHost::System(); });
        if (const auto icon = FindAsset<Sprite>("icon")) window.SetIcon(*icon->GetTexture());

        window.Run(*application);
        // Run must return only once an exit has been requested, as the request is read unchecked.
        if (const auto exit = *application->RequestedExit(); !exit.restart) return exit.code;
    }
}

}  // namespace
}  // namespace lantern

int main(int argc, char** argv) {
    try {
        const auto parsed = lantern::ParseOptions(argc, argv);
        if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
        return lantern::Play(std::get<lantern::Options>(parsed));
    } catch (const std::exception& error) {
        lantern::ShowFatalError(lantern::kTitle, error.what());
        return EXIT_FAILURE;
    }
}

#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/base/platform_log.h"
#include "engine/net/network_setup.h"

namespace lantern {

class AudioOutput;

// The one door through which the outside reaches an application. With a seed, a clock and a fixed step, a run repeats
// exactly.
struct ApplicationSetup {
    std::filesystem::path dataDir;     // the player's files
    std::filesystem::path contentDir;  // what pack wrote

    Vec2i screenSize{1136, 640};
    std::string systemLanguage = "en";  // an ISO 639-1 code

    NetworkSetup network;
    std::function<std::unique_ptr<AudioOutput>()> openAudioOutput;  // left empty, the game plays silently

    // Left empty, each of these is the machine's own.
    std::optional<std::uint64_t> seed;
    std::function<std::chrono::system_clock::time_point()> deviceClock;
    std::optional<std::chrono::seconds> utcOffset;
    LogSink logSink;
};

}  // namespace lantern

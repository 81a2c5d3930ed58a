#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/audio/vorbis_stream.h"

namespace lantern {

// Where sound leaves the game. Once destroyed it asks for no more.
class AudioOutput {
public:
    static constexpr int kSampleRate = 44100;
    using Fill = std::function<void(std::span<StereoSample>)>;

    virtual ~AudioOutput() = default;
    // From now on `fill` is called, on any thread, whenever more samples are wanted.
    virtual void Start(Fill fill) = 0;
};

// The machine's default sound device, or null when it has none.
std::unique_ptr<AudioOutput> OpenSdlAudioOutput();

}  // namespace lantern

#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/audio_output.h"

namespace lantern {

class AudioClip;

// What the main thread may change about a sound while it plays.
struct VoiceControls {
    std::atomic<float> volume = 1;
    std::atomic<float> pitch = 1;
    std::atomic<bool> loop = false;
    std::atomic<bool> paused = false;
    std::atomic<bool> stopped = false;
};

// Decodes the playing clips as they are needed and adds them up for the output. Nothing flows back to the game, which
// keeps its own time for each sound and so runs the same with a device or without.
class Mixer {
public:
    static Mixer& Instance();

    // With no output it does nothing at all.
    explicit Mixer(std::unique_ptr<AudioOutput> output);
    ~Mixer();

    void Play(std::shared_ptr<const AudioClip> clip, std::shared_ptr<const VoiceControls> controls);

    // Sounds are heard only while someone listens.
    void AddListener() { ++m_Listeners; }
    void RemoveListener() { --m_Listeners; }

private:
    class Voice;

    void Fill(std::span<StereoSample> samples);

    std::atomic<int> m_Listeners = 0;
    std::mutex m_Mutex;
    std::vector<std::unique_ptr<Voice>> m_NewVoices;
    std::vector<std::unique_ptr<Voice>> m_Voices;  // the output thread's alone
    std::unique_ptr<AudioOutput> m_Output;         // last, so that it stops before the voices go
};

}  // namespace lantern

/*
 * Opens the default sound device through SDL and passes its requests for samples on to the
 * function given to Start. The device opens paused, so OnDemand is not called before m_Fill is
 * set, and the destructor closes it before m_Fill goes.
 */
#include "engine/audio/audio_output.h"

#include <SDL.h>

#include "engine/base/platform_log.h"

namespace lantern {
namespace {

constexpr Uint16 kBufferSamples = 1024;

// A sound device of SDL's, which converts to whatever the hardware wants.
class SdlAudioOutput final : public AudioOutput {
public:
    SdlAudioOutput() : m_HasSubsystem(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec format{};
        format.freq = kSampleRate;
        format.format = AUDIO_F32SYS;
        format.channels = 2;
        format.samples = kBufferSamples;
        format.callback = OnDemand;
        format.userdata = this;
        // The last 0 allows no change of format, so OnDemand can count on stereo floats at
        // kSampleRate.
        if (m_HasSubsystem) m_Device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }

    ~SdlAudioOutput() override {
        if (IsOpen()) SDL_CloseAudioDevice(m_Device);
        if (m_HasSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool IsOpen() const { return m_Device != 0; }

    void Start(Fill fill) override {
        m_Fill = std::move(fill);
        SDL_PauseAudioDevice(m_Device, 0);
    }

private:
    static void OnDemand(void* self, Uint8* bytes, int size) {
        // SDL gives the size in bytes: 8192 bytes at 8 for each stereo pair of floats make 1024
        // samples.
        const std::size_t count = static_cast<std::size_t>(size) / sizeof(StereoSample);
        static_cast<SdlAudioOutput*>(self)->m_Fill({reinterpret_cast<StereoSample*>(bytes), count});
    }

    // Remembered so that the destructor quits the subsystem only if starting it succeeded.
    bool m_HasSubsystem;
    SDL_AudioDeviceID m_Device = 0;
    Fill m_Fill;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSdlAudioOutput() {
    auto output = std::make_unique<SdlAudioOutput>();
    if (output->IsOpen()) return output;
    PlatformLog::Warning(std::string("No sound device, so the game plays silently: ") + SDL_GetError());
    return nullptr;
}

}  // namespace lantern

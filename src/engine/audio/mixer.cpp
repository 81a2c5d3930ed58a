/*
 * Each `Play` wraps a clip in a `Voice` and queues it under the mutex. When the output asks for a
 * buffer, `Fill` takes over the queued voices, clears the buffer, lets every voice add its
 * resampled signal and then limits the sum. Only the queue is shared under the lock; volume, pitch
 * and the other controls reach the voices as atomics.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/application.h"
#include "engine/application_setup.h"
#include "engine/audio/audio_clip.h"

namespace lantern {
namespace {

// Leaves ordinary levels alone and bends the peaks of a crowded moment towards full scale, rather than cutting them.
float Limit(float sample) {
    // Up to 0.85 the sample passes as it is. Above that, 1.0 becomes 0.85 + 0.15 * tanh(1), about
    // 0.96, and 2.0 comes out just under or at 1.
    constexpr float kKnee = 0.85f;
    const float excess = std::abs(sample) - kKnee;
    if (excess <= 0) return sample;
    return std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

// One clip being played: its decoder, resampled for the pitch and the output's rate.
class Mixer::Voice {
public:
    Voice(std::shared_ptr<const AudioClip> clip, std::shared_ptr<const VoiceControls> controls)
        : m_Clip(std::move(clip)), m_Controls(std::move(controls)) {}

    // False once it has nothing more to add, ever.
    bool AddTo(std::span<StereoSample> samples, bool heard) {
        const bool stopped = m_Controls->stopped;
        const float pitch = m_Controls->pitch;
        const bool held = stopped || m_Controls->paused || pitch <= 0;
        // Without a listener the gain is 0 but the voice still decodes, so it is at the right
        // place when a listener returns.
        const float wantedGain = held || !heard ? 0 : m_Controls->volume.load();
        if (!m_Stream) m_Gain = wantedGain;
        // A paused voice that has faded out keeps its place in the clip; a stopped one is dropped.
        if (held && m_Gain == 0) return !stopped;
        if (!m_Stream) m_Stream.emplace(m_Clip->Ogg());
        // A pitch of 0 keeps the last step, so the fade-out runs on at the old speed. A clip at
        // half the output's rate with pitch 2 steps by 1.
        if (pitch > 0) m_Step = static_cast<double>(pitch) * m_Stream->SampleRate() / AudioOutput::kSampleRate;

        // The gain slides over the buffer, as a sound that is cut off clicks.
        const float gainStep = (wantedGain - m_Gain) / static_cast<float>(samples.size());
        for (StereoSample& sample : samples) {
            for (; m_Phase >= 1; m_Phase -= 1) {
                if (!Advance()) return false;
            }
            const auto between = static_cast<float>(m_Phase);
            m_Gain += gainStep;
            sample.left += m_Gain * std::lerp(m_Previous.left, m_Next.left, between);
            sample.right += m_Gain * std::lerp(m_Previous.right, m_Next.right, between);
            m_Phase += m_Step;
        }
        // Set outright, so that rounding in the many small steps cannot keep a held voice from
        // reaching exactly 0.
        m_Gain = wantedGain;
        return m_Stream->IsValid() && !stopped;
    }

private:
    bool Advance() {
        if (m_Used == m_DecodedCount) {
            m_Used = 0;
            m_DecodedCount = m_Stream->Read(m_Decoded);
            // One rewind and one more read: a clip that gives nothing even from its start ends
            // here instead of looping forever.
            if (m_DecodedCount == 0 && m_Controls->loop) {
                m_Stream->Rewind();
                m_DecodedCount = m_Stream->Read(m_Decoded);
            }
            if (m_DecodedCount == 0) return false;
        }
        m_Previous = std::exchange(m_Next, m_Decoded[m_Used++]);
        return true;
    }

    std::shared_ptr<const AudioClip> m_Clip;
    std::shared_ptr<const VoiceControls> m_Controls;
    std::optional<VorbisStream> m_Stream;
    std::array<StereoSample, 1024> m_Decoded;
    std::size_t m_DecodedCount = 0;
    std::size_t m_Used = 0;
    StereoSample m_Previous;
    StereoSample m_Next;
    double m_Phase = 2;  // how far past `m_Previous`; at first both neighbours are still to be read
    double m_Step = 1;
    float m_Gain = 0;
};

Mixer& Mixer::Instance() {
    struct Running {
        Mixer mixer{App().Setup().openAudioOutput ? App().Setup().openAudioOutput() : nullptr};
    };
    return App().Slot<Running>().mixer;
}

Mixer::Mixer(std::unique_ptr<AudioOutput> output) : m_Output(std::move(output)) {
    // The callback keeps `this`, so the mixer must stay at one address while the output runs.
    if (m_Output) m_Output->Start([this](std::span<StereoSample> samples) { Fill(samples); });
}

// Defined here because destroying the vectors needs the complete `Voice`.
Mixer::~Mixer() = default;

void Mixer::Play(std::shared_ptr<const AudioClip> clip, std::shared_ptr<const VoiceControls> controls) {
    if (!m_Output) return;
    auto voice = std::make_unique<Voice>(std::move(clip), std::move(controls));
    const std::scoped_lock lock(m_Mutex);
    m_NewVoices.push_back(std::move(voice));
}

void Mixer::Fill(std::span<StereoSample> samples) {
    {
        const std::scoped_lock lock(m_Mutex);
        std::ranges::move(m_NewVoices, std::back_inserter(m_Voices));
        m_NewVoices.clear();
    }
    std::ranges::fill(samples, StereoSample{});
    const bool heard = m_Listeners > 0;
    // The predicate does the mixing as well, and `erase_if` calls it once for each voice.
    std::erase_if(m_Voices, [&](const auto& voice) { return !voice->AddTo(samples, heard); });
    for (StereoSample& sample : samples) sample = {Limit(sample.left), Limit(sample.right)};
}

}  // namespace lantern

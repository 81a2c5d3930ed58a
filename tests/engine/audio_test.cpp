/*
 * Checks audio playback from the source component down to the samples a device would receive.
 * Without a device, the tests step the app and read the source's own clock. With one, a fake
 * output passes the engine's fill callback to the fixture, and Listen pulls samples through it and
 * measures pitch and loudness, so those tests wait on no sound hardware. Order matters in the
 * setup: the output is chosen, the app restarted, and then the clip, listener and source are made.
 */
#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/io/asset_bundle.h"
#include "engine/io/bundle_file.h"
#include "engine/scene/node.h"
#include "support/app_test.h"
#include "support/folders.h"

namespace lantern {
namespace {

// A device that plays only when the test pulls on it.
class HandCrankedOutput : public AudioOutput {
public:
    explicit HandCrankedOutput(Fill& fill) : m_Fill(fill) {}
    // Stores the callback through the reference, so the fixture can pull samples although the
    // engine owns the output.
    void Start(Fill fill) override { m_Fill = std::move(fill); }

private:
    Fill& m_Fill;
};

// The clip is half a second of 440 Hz at half of full scale, at half the output's sample rate.
class AudioTest : public AppTest {
protected:
    struct Heard {
        float peak = 0;
        double hertz = 0;
    };

    void SetUpSource() {
        for (const auto& file : std::filesystem::directory_iterator(FixtureDir("engine") / kBundleFolder)) {
            if (auto clip = AssetBundle::Open(file)->Load<AudioClip>("tone")) m_Clip = clip;
        }
        ASSERT_TRUE(m_Clip);
        Node& node = Node::Create("Speaker");
        m_Listener = node.AddComponent<AudioListener>();
        m_Source = node.AddComponent<AudioSource>();
        m_Source->SetClip(m_Clip);
    }

    void SetUpWithDevice() {
        m_Setup.openAudioOutput = [this] { return std::make_unique<HandCrankedOutput>(m_Fill); };
        // The restart has to come after openAudioOutput is set, so the new launch uses it, and
        // before SetUpSource, whose node belongs to the running app.
        Restart();
        SetUpSource();
    }

    // After a moment for any fade to end.
    Heard Listen(double seconds) {
        std::vector<StereoSample> samples(256);
        m_Fill(samples);
        samples.resize(static_cast<std::size_t>(seconds * AudioOutput::kSampleRate));
        m_Fill(samples);
        Heard heard;
        for (std::size_t index = 1; index < samples.size(); ++index) {
            // Peak is read from the right channel and frequency from the left, so a dead channel
            // spoils one of the two results.
            heard.peak = std::max(heard.peak, samples[index].right);
            // Counts upward zero crossings: 880 of them in 2 seconds add 1/2 each and give 440.
            if (samples[index - 1].left < 0 && samples[index].left >= 0) heard.hertz += 1 / seconds;
        }
        return heard;
    }

    AudioOutput::Fill m_Fill;
    AudioClipPtr m_Clip;
    Ref<AudioListener> m_Listener;
    Ref<AudioSource> m_Source;
};

TEST_F(AudioTest, KeepsTimeWithNoDevice) {
    SetUpSource();
    m_Source->Play();
    RunSeconds(0.3f);
    m_Source->PlayOneShot(m_Clip);
    // Pausing must hold the one-shot too: the second that follows is twice the clip's length, yet
    // the one-shot is still counted below.
    m_Source->Pause();
    RunSeconds(1);
    EXPECT_FALSE(m_Source->IsPlaying());

    m_Source->Play();
    m_Source->SetPitch(2);
    RunFrames(3);
    // 0.3 seconds before the pause plus 3 frames of 1/60 second at double speed make 0.4. Four
    // more frames pass the clip's end at 0.5.
    EXPECT_NEAR(m_Source->Position(), 0.4, 0.001);
    RunFrames(4);
    EXPECT_FALSE(m_Source->IsPlaying());
    EXPECT_EQ(m_Source->OneShots().size(), 1u);

    m_Source->SetLoop(true);
    m_Source->Play();
    RunSeconds(3);
    EXPECT_TRUE(m_Source->IsPlaying());
    EXPECT_TRUE(m_Source->OneShots().empty());
}

TEST_F(AudioTest, TheDeviceHearsPitchVolumeLoopsAndTheEnd) {
    SetUpWithDevice();
    m_Source->SetLoop(true);
    m_Source->Play();
    const Heard plain = Listen(2);
    EXPECT_NEAR(plain.hertz, 440, 3);
    EXPECT_NEAR(plain.peak, 0.5, 0.06);

    m_Source->SetPitch(1.5f);
    m_Source->SetVolume(0.5f);
    const Heard altered = Listen(1);
    EXPECT_NEAR(altered.hertz, 660, 5);
    EXPECT_NEAR(altered.peak, 0.25, 0.03);

    m_Source->SetLoop(false);
    // At pitch 1.5 the half-second clip lasts a third of a second, so it ends within this call and
    // the next must hear exact silence.
    Listen(0.5);
    EXPECT_EQ(Listen(0.1).peak, 0);
}

TEST_F(AudioTest, EveryWayOfFallingSilentReachesTheDevice) {
    SetUpWithDevice();
    m_Source->SetLoop(true);
    const std::function<void(bool)> switches[] = {
        [&](bool on) { on ? m_Source->UnPause() : m_Source->Pause(); },
        [&](bool on) { m_App->SetPaused(!on); },
        [&](bool on) { m_Listener->SetEnabled(on); },
        [&](bool on) { m_Source->SetEnabled(on); },
    };
    m_Source->Play();
    for (const auto& turn : switches) {
        // A fresh one-shot sounds beside the loop, so the switch has to silence both.
        m_Source->PlayOneShot(m_Clip);
        EXPECT_GT(Listen(0.02).peak, 0);
        turn(false);
        EXPECT_EQ(Listen(0.02).peak, 0);
        turn(true);
    }
}

TEST_F(AudioTest, TheSdlOutputAsksForSamplesAndIsNullWithNoDevice) {
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    EXPECT_FALSE(OpenSdlAudioOutput());

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Atomic because SDL asks for samples on its own audio thread. Declared before the output, it
    // is also destroyed after it.
    std::atomic<bool> asked = false;
    const auto output = OpenSdlAudioOutput();
    ASSERT_TRUE(output);
    output->Start([&](std::span<StereoSample> samples) { asked = !samples.empty(); });
    EXPECT_TRUE(RunUntil([&] { return asked.load(); }));
}

TEST_F(AudioTest, ACorruptSoundIsAnErrorLineAndNoClip) {
    SetUpSource();
    EXPECT_FALSE(AudioClip::Parse("stump", m_Clip->Ogg().substr(0, 300), nullptr));
    EXPECT_TRUE(TakeError("stump"));
}

}  // namespace
}  // namespace lantern

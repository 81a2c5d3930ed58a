#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace lantern {

struct VoiceControls;

// Sound is heard only while one of these is enabled.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

// Plays one clip, and any number of one-shots over it. It keeps real time by the frames, with a sound device or
// without, and falls silent when it is disabled.
class AudioSource : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    const AudioClipPtr& Clip() const { return m_Clip; }
    // Another clip stops the one that plays.
    void SetClip(AudioClipPtr clip);

    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop);
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch);
    // Whether it plays each time it is enabled; it does not unless told to.
    void SetPlayOnAwake(bool playOnAwake) { m_PlayOnAwake = playOnAwake; }

    // Goes on from where it was paused, or else starts the clip from its beginning.
    void Play();
    // Follows the source's volume and pitch, and any later Pause or Stop.
    void PlayOneShot(AudioClipPtr clip);
    void Pause();
    void UnPause();
    void Stop();

    // Of the clip; one-shots do not count.
    bool IsPlaying() const { return m_Main && !m_Main->paused; }
    double Position() const { return m_Main ? m_Main->position : 0; }
    // The one-shots that have not ended, oldest first.
    std::vector<AudioClipPtr> OneShots() const;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool paused) override;

private:
    // A clip on its way, and the handle on its voice in the mixer.
    struct Playback {
        // False once it is over.
        bool Advance(double seconds, bool loop);

        AudioClipPtr clip;
        std::shared_ptr<VoiceControls> voice;
        double position = 0;
        bool paused = false;
    };

    Playback Begin(AudioClipPtr clip, bool loop);
    void StopClip();
    void SetPaused(bool paused);
    void Steer(const Playback& playback, bool loop) const;
    void SteerAll() const;

    AudioClipPtr m_Clip;
    bool m_Loop = false;
    bool m_PlayOnAwake = false;
    float m_Volume = 1;
    float m_Pitch = 1;
    std::optional<Playback> m_Main;
    std::vector<Playback> m_OneShots;
};

}  // namespace lantern

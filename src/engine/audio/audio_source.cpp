/*
 * Moves a source's clips on by frame time and steers their voices in the mixer. Begin makes a
 * Playback whose VoiceControls are shared with the mixer, and later changes of volume, pitch, loop
 * or pause reach the voice through them. The position is counted here and not read back from the
 * device, so clips also end on time when there is no sound.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/application.h"
#include "engine/audio/mixer.h"
#include "engine/base/time.h"
#include "engine/scene/schema.h"

namespace lantern {

void AudioListener::OnEnable() {
    Mixer::Instance().AddListener();
}

void AudioListener::OnDisable() {
    Mixer::Instance().RemoveListener();
}

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::m_Clip)
        .Field("loop", &AudioSource::m_Loop)
        .Field("playOnAwake", &AudioSource::m_PlayOnAwake)
        .Field("volume", &AudioSource::m_Volume)
        .Field("pitch", &AudioSource::m_Pitch)
        .Method("Play", &AudioSource::Play)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(AudioClipPtr clip) {
    // Setting the same clip again leaves it playing.
    if (clip != m_Clip) StopClip();
    m_Clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    m_Loop = loop;
    SteerAll();
}

void AudioSource::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    SteerAll();
}

void AudioSource::SetPitch(float pitch) {
    m_Pitch = pitch;
    SteerAll();
}

void AudioSource::Play() {
    // A playing clip starts over. A paused one keeps m_Main, so nothing new begins and UnPause
    // lets it go on, along with any paused one-shots.
    if (IsPlaying()) StopClip();
    if (!m_Main && m_Clip && IsActiveAndEnabled()) m_Main = Begin(m_Clip, m_Loop);
    UnPause();
}

void AudioSource::PlayOneShot(AudioClipPtr clip) {
    if (clip && IsActiveAndEnabled()) m_OneShots.push_back(Begin(std::move(clip), false));
}

void AudioSource::Pause() {
    SetPaused(true);
}

void AudioSource::UnPause() {
    SetPaused(false);
}

void AudioSource::Stop() {
    StopClip();
    for (const Playback& shot : std::exchange(m_OneShots, {})) shot.voice->stopped = true;
}

std::vector<AudioClipPtr> AudioSource::OneShots() const {
    std::vector<AudioClipPtr> clips;
    for (const Playback& shot : m_OneShots) clips.push_back(shot.clip);
    return clips;
}

void AudioSource::OnEnable() {
    if (m_PlayOnAwake) Play();
}

// Positions are in seconds of the clip, so at pitch 2 a frame of 0.5 seconds moves them by 1. A
// pitch below zero counts as zero here, and the position stands still.
void AudioSource::Update() {
    // A voice is let go, not stopped: the device runs a little behind, and plays the tail out.
    const double seconds = Time::UnscaledDelta() * std::max(m_Pitch, 0.0f);
    if (m_Main && !m_Main->Advance(seconds, m_Loop)) m_Main.reset();
    for (auto shot = m_OneShots.begin(); shot != m_OneShots.end();) {
        // Erasing gives the shot that follows, so the loop steps on only when the shot stays.
        shot = shot->Advance(seconds, false) ? shot + 1 : m_OneShots.erase(shot);
    }
}

// The argument is not needed, as Steer asks the application itself. Each playback's own paused
// flag stays as it was, so what the game had paused remains paused afterwards.
void AudioSource::OnApplicationPause(bool) {
    SteerAll();
}

bool AudioSource::Playback::Advance(double seconds, bool loop) {
    if (!paused) position += seconds;
    // Keeps a looping clip below its length, so it never counts as over: 3.2 seconds into a clip
    // of 3 becomes 0.2.
    if (loop) position = std::fmod(position, clip->Length());
    return position < clip->Length();
}

AudioSource::Playback AudioSource::Begin(AudioClipPtr clip, bool loop) {
    Playback playback{.clip = std::move(clip), .voice = std::make_shared<VoiceControls>()};
    // Comes before the mixer gets the voice, so that it starts with the right volume, pitch and
    // pause.
    Steer(playback, loop);
    Mixer::Instance().Play(playback.clip, playback.voice);
    return playback;
}

void AudioSource::StopClip() {
    // The mixer holds the controls too, so dropping m_Main alone would let the voice play on.
    if (m_Main) m_Main->voice->stopped = true;
    m_Main.reset();
}

void AudioSource::SetPaused(bool paused) {
    if (m_Main) m_Main->paused = paused;
    for (Playback& shot : m_OneShots) shot.paused = paused;
    SteerAll();
}

void AudioSource::Steer(const Playback& playback, bool loop) const {
    playback.voice->volume = m_Volume;
    playback.voice->pitch = m_Pitch;
    playback.voice->loop = loop;
    playback.voice->paused = playback.paused || App().IsPaused();
}

void AudioSource::SteerAll() const {
    if (m_Main) Steer(*m_Main, m_Loop);
    // One-shots never loop, whatever m_Loop says.
    for (const Playback& shot : m_OneShots) Steer(shot, false);
}

}  // namespace lantern

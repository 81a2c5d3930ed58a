/*
 * Plays sound through two sources on one node: the first carries the music and the one-time
 * effects, the second the effect that may loop. Init creates both and has to run before anything
 * is played. The clips are loaded on first use and kept by name, and the sound setting is asked at
 * the moment of playing.
 */
#include "shell/ui/sound_manager.h"

#include "assets/asset_bundle_manager.h"
#include "core/boot_object.h"
#include "engine/audio/audio_source.h"
#include "shell/saves/game_data_manager.h"

namespace lantern {

SoundManager& SoundManager::Instance() {
    return BootObject::Hosted<SoundManager>();
}

void SoundManager::Init() {
    // A second call would add another listener and another pair of sources.
    if (m_ASBGM) return;
    GetNode().AddComponent<AudioListener>();
    m_ASBGM = GetNode().AddComponent<AudioSource>();
    m_ASBGM->SetLoop(true);
    m_ASEffect = GetNode().AddComponent<AudioSource>();
}

AudioSource& SoundManager::MusicSource() const {
    return *m_ASBGM;
}

AudioSource& SoundManager::EffectSource() const {
    return *m_ASEffect;
}

std::shared_ptr<const AudioClip> SoundManager::Clip(SoundName name) {
    auto& clip = m_ACDic[name];
    // An entry that is still null is loaded again at the next request.
    if (!clip) clip = AssetBundleManager::Instance().LoadAsset<AudioClip>(AssetBundleNames::sounds, EnumName(name));
    return clip;
}

void SoundManager::PlayBGM(SoundName name) {
    const auto clip = Clip(name);
    const bool wasPlaying = m_ASBGM->IsPlaying();
    if (wasPlaying && m_ASBGM->Clip() == clip) return;
    // Set even when the sound is off, so that the PlayBGM without a name later starts this music.
    m_ASBGM->SetClip(clip);
    if (wasPlaying || GameDataManager::IsOpenSound()) m_ASBGM->Play();
}

void SoundManager::PlayBGM() {
    if (!GameDataManager::IsOpenSound()) return;
    m_ASBGM->Play();
    // Only a looping effect is taken up again; a one-time effect cut off by the pause is not.
    if (m_ASEffect->Loop()) m_ASEffect->Play();
}

void SoundManager::PauseBGM() {
    m_ASBGM->Pause();
    m_ASEffect->Pause();
}

void SoundManager::PlayEffect(SoundName name) {
    // Played on the music source, so a loop on the effect source goes on.
    if (GameDataManager::IsOpenSound()) m_ASBGM->PlayOneShot(Clip(name));
}

void SoundManager::PlayLoopEffect(SoundName name) {
    const auto clip = Clip(name);
    if (m_ASEffect->IsPlaying() && m_ASEffect->Clip() == clip) return;
    // Set even in silence, so that switching the sound on resumes this loop and not an earlier one.
    m_ASEffect->SetClip(clip);
    if (GameDataManager::IsOpenSound()) m_ASEffect->Play();
}

void SoundManager::SetEffectLoop(bool loop) {
    m_ASEffect->SetLoop(loop);
}

void SoundManager::StartLoop(SoundName name) {
    SetEffectLoop(true);
    PlayLoopEffect(name);
}

void SoundManager::StopLoop() {
    // Looping goes off first, so that the click which takes the loop's place sounds once.
    SetEffectLoop(false);
    PlayLoopEffect(SoundName::button);
}

void SoundManager::SetPitch(float pitch) {
    m_ASBGM->SetPitch(pitch);
    m_ASEffect->SetPitch(pitch);
}

}  // namespace lantern

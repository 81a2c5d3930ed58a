#pragma once

#include <map>
#include <memory>

#include "engine/scene/component.h"
#include "shell/ui/sound_name.h"

namespace lantern {

class AudioClip;
class AudioSource;

// Music and effects by name. Nothing starts while the sound setting is off.
class SoundManager : public Component {
public:
    static SoundManager& Instance();

    void Init();

    // Music that is already playing goes on undisturbed.
    void PlayBGM(SoundName name);
    // For the sound switch. A looping effect pauses and resumes with the music.
    void PlayBGM();
    void PauseBGM();

    // Once, over whatever else is playing.
    void PlayEffect(SoundName name);
    void PlayButtonEffect() { PlayEffect(SoundName::button); }

    // On the effect source, in place of what it was playing; it repeats only while that source is set to loop.
    void PlayLoopEffect(SoundName name);
    void SetEffectLoop(bool loop);
    // The two together, as scenes use them. Stopping replaces the loop by the button's click.
    void StartLoop(SoundName name);
    void StopLoop();

    void SetPitch(float pitch);

    AudioSource& MusicSource() const;
    AudioSource& EffectSource() const;

private:
    std::shared_ptr<const AudioClip> Clip(SoundName name);

    Ref<AudioSource> m_ASBGM;
    Ref<AudioSource> m_ASEffect;
    std::map<SoundName, std::shared_ptr<const AudioClip>> m_ACDic;
};

}  // namespace lantern

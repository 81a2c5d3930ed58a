#pragma once

#include <initializer_list>
#include <string>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "shell/ui/sound_name.h"

namespace lantern {

// The base of the scene scripts, and the few words they are written in. A script keeps the story in progress keys only,
// and rebuilds its scene's look from them whenever the scene is entered.
class SceneScript : public Component {
protected:
    using Images = std::initializer_list<Ref<Image>>;

    static bool Done(const std::string& key);
    static void Save(const std::string& key);
    static bool FirstTime(const std::string& key);  // true once, and saves the key

    static void Caption(const std::string& textId);
    void Say(const std::string& paragraph, Action followUp = {}) const;
    void SayOnce(const std::string& paragraph, const std::string& key, Action followUp = {}) const;

    static void Sound(SoundName name);
    static void SoundIfDone(const std::string& key, SoundName name);
    static void Music(SoundName name);
    static void StartLoop(SoundName name);
    static void StopLoop();
    static void LetLoopEnd();

    // At once.
    static void Reveal(Images images);
    static void Conceal(Images images);
    static void SetTaps(Images images, bool on);

    // Fades out and in again, each way counting as one loop.
    static Tween Blink(Image& image, float seconds, int loops);

    // The bag and the bar.
    static void ShowInterface(bool shown);
};

// The script of a place that Wen walks into.
class PlaceScript : public SceneScript {
public:
    void OnEnable() override { Sound(SoundName::footSteps); }
};

}  // namespace lantern

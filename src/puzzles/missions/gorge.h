#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/tween_animation.h"
#include "engine/audio/audio_source.h"
#include "puzzles/missions/script.h"

// The scripts of mission 6.
namespace lantern {

// Yun speaks and fades on the first entry; after that, the gorge's sounds and remarks.
class M6Chat : public PlaceScript {
public:
    static void Describe(Schema<M6Chat>& schema);

    void OnEnable() override;
    void M6ChatComplete();
    void OnComplete();  // she has faded
    void FallenWood();
    void M6FirstMap() { SayOnce("36", "M6FirstMap"); }
    void OpenMapSound() { SoundIfDone("BreakdownMap", SoundName::cut); }
    void StopSound() { Music(SoundName::bgm); }

private:
    void FadeGhost();

    Ref<Animator> BlackMask;
    Ref<Image> Ghost;
};

// The bridge falls in four pictures, and the way leads on to mission 7. A fall that the player walked out on is shown
// again on coming back.
class BridgeAnim : public SceneScript {
public:
    static void Describe(Schema<BridgeAnim>& schema);

    void OnEnable() override;
    void PlayBridgeAnim();
    void M6BtnTop() { Caption("2008"); }
    void GoToNext(const std::string& paragraph);

private:
    Routine Collapse();

    Ref<Node> Panel;
    Ref<Image> image1;
    Ref<Image> image2, image21;
    Ref<Image> image3, image31, image32;
    Ref<Image> image4, image41, image42, image43;
    Ref<TweenAnimation> shake;
    Ref<TweenAnimation> main;
    Ref<AudioSource> bridge;
    RoutineHandle m_Collapse;
    bool m_Begun = false;
};

}  // namespace lantern

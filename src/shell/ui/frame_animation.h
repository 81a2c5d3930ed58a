#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace lantern {

class Image;
class Sprite;

// Steps the image on its node through sprites, each at its own size.
class UIImageAnimation : public Component {
public:
    static constexpr int kForever = -1;

    static void Describe(Schema<UIImageAnimation>& schema);

    // Shows the first frame and plays forward. Unlike Rewind, it leaves the frame counter where it is.
    void Play();
    void play() { Play(); }
    void Rewind();
    void playByDelayTime(float delay);
    void PlayReverse();
    void Pause() { IsPlaying = false; }
    void Resume() { IsPlaying = true; }
    void Stop();

    // Called once, at the next end.
    void setEndCallBack(Action callback) { m_EndCallBack = std::move(callback); }
    int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }

    void Start() override;
    void Update() override;

    std::vector<std::shared_ptr<const Sprite>> SpriteFrames;
    float FPS = 5;
    int LoopTime = 1;
    bool AutoPlay = false;
    bool Foward = true;
    bool IsPlaying = false;
    Event m_EventTrigger;

private:
    Routine PlayAfter(float delay);
    void ShowFrame(int index);
    void EndRun();

    int mCurFrame = 0;
    float mDelta = 0;
    int tempLoopTime = 0;  // runs left after this one
    Action m_EndCallBack;
};

enum class PlayFrameType { Forward, PingPong };

constexpr auto EnumNames(PlayFrameType) {
    return std::array{"Forward", "PingPong"};
}

// What becomes of the node when its frames have played.
enum class PlayFrameEndType { None, Disable, Destroy };

constexpr auto EnumNames(PlayFrameEndType) {
    return std::array{"None", "Disable", "Destroy"};
}

// Steps an image through sprites, over and over or there and back, without resizing it.
class PlayFrameBySprites : public Component {
public:
    static void Describe(Schema<PlayFrameBySprites>& schema);

    void Play();
    void Stop() { m_AnimStart.Stop(); }
    void End();

    void OnEnable() override;

    Ref<Image> m_MyImage;  // the one on this node when there is none
    std::vector<std::shared_ptr<const Sprite>> m_SpriteList;
    PlayFrameType m_PlayType = PlayFrameType::Forward;
    PlayFrameEndType m_EndType = PlayFrameEndType::None;
    float m_PlaySpd = 0;  // seconds a frame
    bool m_PlayOnEnable = true;
    float m_Delay = 0;
    int m_RepeatTime = -1;  // runs or bounces; below 0 it never ends

private:
    Routine AnimStart();

    RoutineHandle m_AnimStart;
};

}  // namespace lantern

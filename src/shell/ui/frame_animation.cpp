/*
 * Two components that animate an Image by changing its sprite. UIImageAnimation gathers time in
 * Update and moves a frame counter; when the counter leaves the list, EndRun either begins another
 * run or stops and notifies the listeners. PlayFrameBySprites does its work in a routine that
 * waits between sprites, and then disables, destroys or keeps its node.
 */
#include "shell/ui/frame_animation.h"

#include "engine/base/time.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"

namespace lantern {

void UIImageAnimation::Describe(Schema<UIImageAnimation>& schema) {
    schema.Field("SpriteFrames", &UIImageAnimation::SpriteFrames)
        .Field("FPS", &UIImageAnimation::FPS)
        .Field("LoopTime", &UIImageAnimation::LoopTime)
        .Field("AutoPlay", &UIImageAnimation::AutoPlay)
        .Field("Foward", &UIImageAnimation::Foward)
        .Field("m_EventTrigger", &UIImageAnimation::m_EventTrigger)
        .Method("play", &UIImageAnimation::play)
        .Method("Play", &UIImageAnimation::Play)
        .Method("Rewind", &UIImageAnimation::Rewind)
        .Method("playByDelayTime", &UIImageAnimation::playByDelayTime)
        .Method("PlayReverse", &UIImageAnimation::PlayReverse)
        .Method("Pause", &UIImageAnimation::Pause)
        .Method("Resume", &UIImageAnimation::Resume)
        .Method("Stop", &UIImageAnimation::Stop);
}

void UIImageAnimation::Start() {
    if (AutoPlay) Play();
}

void UIImageAnimation::Play() {
    ShowFrame(0);
    IsPlaying = true;
    Foward = true;
    // The run that starts now is already taken off: a LoopTime of 3 leaves 2, so EndRun begins two
    // more.
    tempLoopTime = LoopTime - 1;
}

void UIImageAnimation::Rewind() {
    mCurFrame = 0;
    Play();
}

void UIImageAnimation::playByDelayTime(float delay) {
    ShowFrame(0);
    StartRoutine(PlayAfter(delay));
}

Routine UIImageAnimation::PlayAfter(float delay) {
    co_await Seconds(delay);
    Play();
}

void UIImageAnimation::PlayReverse() {
    IsPlaying = true;
    Foward = false;
}

// Neither the event nor the end callback fires here. A callback already set stays until a run ends
// by itself.
void UIImageAnimation::Stop() {
    mCurFrame = 0;
    ShowFrame(0);
    IsPlaying = false;
}

void UIImageAnimation::ShowFrame(int index) {
    // With no sprites even index 0 would be out of range. Otherwise the caller must pass an index
    // within the list.
    if (SpriteFrames.empty()) return;
    const Ref<Image> image = GetComponent<Image>();
    image->SetSprite(SpriteFrames[static_cast<std::size_t>(index)]);
    image->SetNativeSize();
}

void UIImageAnimation::Update() {
    if (!IsPlaying || SpriteFrames.empty()) return;
    mDelta += Time::Delta();
    // At 5 FPS a step comes once more than 0.2 seconds have gathered. The surplus is dropped, so
    // one Update moves by one frame at most.
    if (mDelta <= 1 / FPS) return;
    mDelta = 0;
    mCurFrame += Foward ? 1 : -1;
    if (mCurFrame < 0 || mCurFrame >= FrameCount()) return EndRun();
    ShowFrame(mCurFrame);
}

void UIImageAnimation::EndRun() {
    if (LoopTime == kForever || tempLoopTime > 0) {
        if (LoopTime != kForever) --tempLoopTime;
        // With 4 frames, a forward run leaves the list at 4 and goes on from 0, and a reverse run
        // leaves it at -1 and goes on from 3.
        mCurFrame = Foward ? 0 : FrameCount() - 1;
        return ShowFrame(mCurFrame);
    }
    // Cleared before the listeners are told, so that one of them can call Play and the new run is
    // kept. The image stays on the last frame shown.
    IsPlaying = false;
    mCurFrame = 0;
    m_EventTrigger.Invoke();
    // The member is emptied before the call, so the callback can set a new one for the next run
    // without losing it.
    if (const Action ended = std::exchange(m_EndCallBack, nullptr)) ended();
}

void PlayFrameBySprites::Describe(Schema<PlayFrameBySprites>& schema) {
    schema.Field("m_MyImage", &PlayFrameBySprites::m_MyImage)
        .Field("m_SpriteList", &PlayFrameBySprites::m_SpriteList)
        .Field("m_PlayType", &PlayFrameBySprites::m_PlayType)
        .Field("m_EndType", &PlayFrameBySprites::m_EndType)
        .Field("m_PlaySpd", &PlayFrameBySprites::m_PlaySpd)
        .Field("m_PlayOnEnable", &PlayFrameBySprites::m_PlayOnEnable)
        .Field("m_Delay", &PlayFrameBySprites::m_Delay)
        .Field("m_RepeatTime", &PlayFrameBySprites::m_RepeatTime)
        .Method("Play", &PlayFrameBySprites::Play)
        .Method("Stop", &PlayFrameBySprites::Stop)
        .Method("End", &PlayFrameBySprites::End);
}

void PlayFrameBySprites::OnEnable() {
    if (m_PlayOnEnable) Play();
}

void PlayFrameBySprites::Play() {
    // Two routines would otherwise change the same image in turn.
    Stop();
    if (!m_MyImage) m_MyImage = GetComponent<Image>();
    m_AnimStart = StartRoutine(AnimStart());
}

Routine PlayFrameBySprites::AnimStart() {
    if (m_Delay > 0) {
        m_MyImage->SetEnabled(false);
        co_await Seconds(m_Delay);
        m_MyImage->SetEnabled(true);
    }

    const int last = static_cast<int>(m_SpriteList.size()) - 1;
    int index = 0;
    int direction = 1;
    // A negative count is never lowered, so it never reaches 0. A count of 0, or an empty list,
    // goes straight to End.
    for (int runsLeft = m_RepeatTime; runsLeft != 0 && last >= 0;) {
        m_MyImage->SetSprite(m_SpriteList[static_cast<std::size_t>(index)]);
        if (index + direction >= 0 && index + direction <= last) {
            index += direction;
        } else {
            if (runsLeft > 0) --runsLeft;
            if (m_PlayType == PlayFrameType::PingPong) direction = -direction;
            // With 3 sprites, PingPong shows 0, 1, 2, 1, 0, 1 and so on, without repeating the
            // sprite at a turn. Each turn uses up a run, so a count of 2 ends after 0, 1, 2, 1, 0.
            // The clamp keeps a single sprite at index 0, where a step either way would leave the
            // list.
            index = m_PlayType == PlayFrameType::PingPong ? std::clamp(index + direction, 0, last) : 0;
        }
        // Also waits after the last sprite, which therefore gets its full time before End.
        co_await Seconds(m_PlaySpd);
    }
    End();
}

void PlayFrameBySprites::End() {
    if (m_EndType == PlayFrameEndType::Destroy) GetNode().Destroy();
    // Once the node is active again, OnEnable plays from the first sprite if m_PlayOnEnable is
    // set.
    if (m_EndType == PlayFrameEndType::Disable) GetNode().SetActive(false);
}

}  // namespace lantern

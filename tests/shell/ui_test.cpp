/*
 * Tests the shared pieces of the interface: screen layout, captions, fades, pictures tied to a
 * saved step, sound and frame animations. Time advances only by the frames that a test runs, so
 * waits and fades can be checked just before and just after they end. The animation tests share a
 * fixture that writes down the frames shown as a string of digits.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "game_test.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/extension.h"
#include "shell/ui/frame_animation.h"
#include "shell/ui/shown_once_done.h"
#include "shell/ui/sound_manager.h"
#include "shell/ui/ui_root.h"

namespace lantern {

namespace {

using UiTest = GameTest;

// Sizes are in units in which the screen is 640 high, so 2340 by 1080 is 640 * 2340 / 1080 =
// 1386.7 wide. The full-screen size keeps the shape 1136:640 and grows until it covers that width:
// 1386.7 * 640 / 1136 = 781.2. The picture itself stays 640 high and follows the width between
// 1136 and 1420, as the narrow and the very wide screen show.
TEST_F(UiTest, ThePictureAndWhatCoversItFollowTheScreen) {
    struct Case {
        Vec2i screen;
        Vec2 fullScreen;
        float pictureWidth;
    };
    Boot();
    for (const auto& [screen, fullScreen, pictureWidth] :
         {Case{{2340, 1080}, {1386.7f, 781.2f}, 1386.7f}, Case{{2048, 1536}, {1136, 640}, 1136},
          Case{{3200, 640}, {3200, 1802.8f}, 1420}, Case{{1136, 640}, {1136, 640}, 1136}}) {
        SCOPED_TRACE(screen.x);
        App().Resize(screen);
        EXPECT_LT(Length(UIRoot::Instance().FullScreenSize() - fullScreen), 0.1f);
        EXPECT_LT(Length(Active("Cover").WorldBounds().Size() - fullScreen), 0.1f);
        EXPECT_LT(Length(Active("DownLayer").WorldBounds().Size() - Vec2(pictureWidth, 640)), 0.1f);
    }
}

TEST_F(UiTest, ANewCaptionRestartsTheWait) {
    Boot();
    UIRoot::Instance().ShowTopItem("Axe");
    RunSeconds(1);
    UIRoot::Instance().ShowTop("Rope");
    RunSeconds(2.9f);
    EXPECT_EQ(Active("CaptionText").GetComponent<Text>()->GetText(), "Rope");
    RunSeconds(0.2f);
    EXPECT_FALSE(IsActive("CaptionText"));
}

TEST_F(UiTest, AFadeFirstFinishesTheOneBeforeWithoutItsCallback) {
    Image& image = Node::Create("Image").AddComponent<Image>();
    // The fade is cut short halfway, so this callback must not run at all.
    Extension::Hide(image).OnComplete(image, [] { ADD_FAILURE(); });
    RunSeconds(0.5f);
    Extension::Show(image, true);
    // Alpha is 0 straight after the call, not the half that the first fade had reached, and the
    // image already takes touches before it can be seen.
    EXPECT_EQ(image.Alpha(), 0);
    EXPECT_TRUE(image.RaycastTarget());
    RunSeconds(1);
    EXPECT_EQ(image.GetColor(), kWhite);
}

TEST_F(UiTest, WhatIsShownOnceDoneComesWithItsStepAndGoesWithANewStory) {
    Node& lantern = Node::Create("Lantern");
    Image& lit = Node::Create("Lit", &lantern).AddComponent<Image>();
    // The node is switched off before the component is added, so that the key is set by the time
    // the node first opens.
    lantern.SetActive(false);
    lantern.AddComponent<ShownOnceDone>().SetKey("M9OutDoor");
    // The picture is decided when its node opens, so each look opens the node anew and closes it
    // again.
    const auto litOnOpening = [&] {
        lantern.SetActive(true);
        const bool enabled = lit.Enabled();
        lantern.SetActive(false);
        return enabled;
    };

    EXPECT_FALSE(litOnOpening());
    GameDataManager::SaveOperationData("M9OutDoor");
    EXPECT_TRUE(litOnOpening());
    GameDataManager::ResetProgress();
    EXPECT_FALSE(litOnOpening());
}

TEST_F(UiTest, SoundFollowsItsSwitch) {
    Boot();
    SoundManager& sound = SoundManager::Instance();
    RunSeconds(1);
    sound.PlayBGM(SoundName::bgm);
    // Asking for the music that is already playing must not start it over; the second that has
    // passed since the boot still counts.
    EXPECT_GT(sound.MusicSource().Position(), 0.9);

    sound.StartLoop(SoundName::river);
    GameDataManager::SetIsOpenSound(false);
    // Pausing the music silences the looping effect too.
    sound.PauseBGM();
    EXPECT_FALSE(sound.EffectSource().IsPlaying());
    // While sound is off, the music and the loop are only remembered, and a single effect is
    // dropped.
    sound.PlayBGM(SoundName::ghostAppearBgm);
    sound.StartLoop(SoundName::ignition);
    sound.PlayEffect(SoundName::pickup);
    EXPECT_FALSE(sound.MusicSource().IsPlaying() || sound.EffectSource().IsPlaying());
    EXPECT_TRUE(sound.MusicSource().OneShots().empty());

    GameDataManager::SetIsOpenSound(true);
    // With no name given, the music last asked for starts, and the remembered loop comes back with
    // it.
    sound.PlayBGM();
    EXPECT_TRUE(sound.MusicSource().IsPlaying() && sound.EffectSource().IsPlaying());
    EXPECT_EQ(sound.MusicSource().Clip()->Name(), "ghostAppearBgm");
    EXPECT_EQ(sound.EffectSource().Clip()->Name(), "ignition");
}

// An image, and three frames that are named by digits.
class FramesTest : public AppTest {
protected:
    // The sprites have no picture behind them, since the tests only read their names.
    FramesTest() {
        for (const char* name : {"0", "1", "2"})
            m_Frames.push_back(std::make_shared<Sprite>(name, SpriteRecord(), nullptr));
    }

    // The frames that come on show, in order.
    std::string Watch(float seconds) {
        std::string shown;
        // The image is looked at before each frame is run, and a name is added only when it
        // differs from the last one. A frame that stands still for long is therefore written once.
        for (float time = 0; time < seconds; time += kStep, RunFrames()) {
            if (m_Image.GetSprite() && !shown.ends_with(m_Image.GetSprite()->Name()))
                shown += m_Image.GetSprite()->Name();
        }
        return shown;
    }

    // The base class has started the application by the time this is initialised, so a node can be
    // created here.
    Image& m_Image = Node::Create("Image").AddComponent<Image>();
    std::vector<SpritePtr> m_Frames;
};

TEST_F(FramesTest, AnImageAnimationPlaysItsRunsAndEndsOnce) {
    auto& animation = m_Image.GetNode().AddComponent<UIImageAnimation>();
    animation.SpriteFrames = m_Frames;
    int ends = 0;
    animation.setEndCallBack([&] { ++ends; });
    animation.play();
    EXPECT_EQ(Watch(0.55f), "012");
    EXPECT_EQ(ends, 0);
    // The last frame stays on show after the run.
    EXPECT_EQ(Watch(1), "2");

    animation.LoopTime = 2;
    animation.play();
    EXPECT_EQ(Watch(3), "012012");
    // The count covers both plays together: the callback has run once in all.
    EXPECT_EQ(ends, 1);

    animation.LoopTime = UIImageAnimation::kForever;
    animation.Stop();
    animation.PlayReverse();
    // Played backwards, the first frame is followed by whole rounds of 2, 1, 0.
    EXPECT_THAT(Watch(2), testing::StartsWith("0210210"));
}

TEST_F(FramesTest, SpritesPlayForwardOrToAndFro) {
    auto& player = m_Image.GetNode().AddComponent<PlayFrameBySprites>();
    player.m_SpriteList = m_Frames;
    player.m_PlaySpd = 0.1f;
    player.m_RepeatTime = 2;
    player.Play();
    EXPECT_EQ(Watch(2), "012012");

    player.m_PlayType = PlayFrameType::PingPong;
    player.m_EndType = PlayFrameEndType::Disable;
    player.Play();
    // The two repeats are now one way there and one way back: 0 1 2, then 1 0. After that the node
    // itself is switched off.
    EXPECT_EQ(Watch(2), "01210");
    EXPECT_FALSE(m_Image.GetNode().IsActiveSelf());
}

}  // namespace

}  // namespace lantern

/*
 * Counts the effects started by a script of taps and drags on one loud view. Heard silences the
 * source first, so that only sounds from its own script are counted. Exact counts matter, since an
 * effect played twice is as wrong as none.
 */
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "puzzles/board_test.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/sound_manager.h"

namespace lantern {
namespace {

class SoundEffectTest : public BoardTest {
protected:
    // How many times that effect is sounding after the script, which begins in silence.
    long Heard(const std::string& script, const std::string& effect) {
        AudioSource& source = SoundManager::Instance().MusicSource();
        source.Stop();
        Play(script);
        // Clips are matched by name, so one effect started twice counts as two.
        return std::ranges::count(source.OneShots(), effect, [](const AudioClipPtr& clip) { return clip->Name(); });
    }
};

TEST_F(SoundEffectTest, AnswersTapsAndDropsOnceAndKeepsToItsItemAndTheSetting) {
    Give({"Key"});
    Open("Pop_Loud");
    EXPECT_EQ(Heard("tap Pop_Loud/Wheel", "Lock"), 1);
    EXPECT_EQ(Heard("tap Handle", "cut"), 1);
    EXPECT_EQ(Heard("drag Handle 0 80", "cut"), 1);
    EXPECT_EQ(Heard("tap Keyhole", "OpenDrawer"), 0);
    // The keyhole sounds only with its item selected, as the silent tap before shows.
    EXPECT_EQ(Heard("tap Key; tap Keyhole", "OpenDrawer"), 1);
    GameDataManager::SetIsOpenSound(false);
    EXPECT_EQ(Heard("tap Handle", "cut"), 0);
}

TEST_F(SoundEffectTest, MarksTheOpeningOfALockThatClosesItselfAndNoLaterVisit) {
    Open("Pop_Loud");
    EXPECT_EQ(Heard("tap Pop_Loud/Wheel; tap 0 150", "gear"), 0);
    EXPECT_EQ(Heard("tap Pop_Loud/Wheel; expect no shown Pop_Loud", "gear"), 1);
    // Stopped by hand, so that whatever sounds afterwards comes from the visit itself.
    SoundManager::Instance().MusicSource().Stop();
    Open("Pop_Loud");
    EXPECT_TRUE(SoundManager::Instance().MusicSource().OneShots().empty());
}

}  // namespace
}  // namespace lantern

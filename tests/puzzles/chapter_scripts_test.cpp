/*
 * Checks mission scripts in the shipped content by following the walkthrough to a chosen step and
 * then playing that step in another way. PlayUpTo moves a shared position forward, and Heard
 * counts how often one sound effect was started by a script. The tests then restart the game to
 * see that saved progress brings back the same state without playing its effects again.
 */
#include <algorithm>
#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "puzzles/board_test.h"
#include "puzzles/missions/hall.h"
#include "shell/ui/language_manager.h"
#include "shell/ui/sound_manager.h"
#include "support/folders.h"
#include "support/walkthrough.h"

namespace lantern {
namespace {

// The scripts of the shipped missions, reached by the walkthrough and then played otherwise.
class ChapterScriptsTest : public BoardTest {
protected:
    // Replaces the base set-up, so there is neither the fixture workshop nor its gift of gold
    // here.
    void SetUp() override {
        m_DataDir.emplace();
        m_Player.emplace(PlayerOptions{.setup = {.dataDir = m_DataDir->Path(), .contentDir = GameContentDir()}});
    }

    // Plays on in the walkthrough up to the step of that hint, leaving that step to the test.
    void PlayUpTo(int hint) {
        // The position is kept between calls, so hints must be asked for in walkthrough order. The
        // step found is not consumed: the next call begins by playing it. A hint already passed is
        // not found again, and the loop then runs to the end and fails.
        for (; m_Next < m_Walk.size(); ++m_Next) {
            if (m_Walk[m_Next].hint == hint) return;
            std::string script;
            for (const std::string& line : m_Walk[m_Next].lines) script += line + '\n';
            Play(script);
        }
        FAIL() << "no step " << hint;
    }

    // How many times that effect sounds during the script, which begins in silence.
    long Heard(const std::string& script, const std::string& effect, const std::function<void()>& first = {}) {
        AudioSource& source = SoundManager::Instance().MusicSource();
        source.Stop();
        // Runs after the silence, so sounds it starts itself are counted too.
        if (first) first();
        Play(script);
        return std::ranges::count(source.OneShots(), effect, [](const AudioClipPtr& clip) { return clip->Name(); });
    }

private:
    std::vector<WalkStep> m_Walk = Walkthrough();
    std::size_t m_Next = 0;
};

TEST_F(ChapterScriptsTest, EachBearingPoursAudiblyOnceAndTheCrankWaitsForBoth) {
    PlayUpTo(1406);
    Play("tap BtnEngine");
    // Whether the axle takes taps is the sign that the crank can be used, and it must stay false
    // until both bearings have oil.
    EXPECT_FALSE(Find("Axle").RaycastTarget());
    EXPECT_EQ(Heard("tap M4Oil; tap LeftBearing", "pourOil"), 1);
    EXPECT_FALSE(Find("Axle").RaycastTarget());
    EXPECT_EQ(Heard("tap RightBearing", "pourOil"), 1) << "the left side has had its sound";
    EXPECT_TRUE(Find("Axle").RaycastTarget());

    // After a restart the oil must come from the save, as nothing is poured again.
    Play("tap BtnLeaveEngine; restart; tap BtnContinue; tap BtnEngine");
    EXPECT_TRUE(Find("Axle").RaycastTarget());
    EXPECT_EQ(Heard("tap Axle", "engine"), 0) << "without the crank";
    EXPECT_EQ(Heard("tap M3Rocker; tap Axle", "engine"), 1);
    Play("talk; expect key 27");
}

TEST_F(ChapterScriptsTest, TheGateTurnsOnlyWithAllEightGamesAndIsFoundOpenAgain) {
    PlayUpTo(1808);
    // The scene covers the gate until then, so this is the script's own test.
    const auto pressGate = [] { Find<AllGameComplete>("Hall").allGameComplete(); };
    // The press is handed over as a function so that it happens after the music source is stopped.
    // The four seconds give a wrongly started turn time to be heard.
    EXPECT_EQ(Heard("wait 4", "eighthTaiJiRotation", pressGate), 0);
    Play("expect no key LockToM9; expect no key LockGame8");

    // Goes on from step 1808, which the test has left unplayed so far.
    PlayUpTo(1809);
    EXPECT_EQ(Heard("tap Taiji", "eighthTaiJiRotation"), 1);
    Play("expect key LockToM9; talk; expect key 47");

    Play("restart; tap BtnContinue; wait 1");
    // The open gate is restored as a finished state: both halves are gone and the way on takes
    // taps.
    EXPECT_FALSE(NodeAt("Yin").IsActiveSelf());
    EXPECT_FALSE(NodeAt("Yang").IsActiveSelf());
    EXPECT_TRUE(Find("ToM9").RaycastTarget());
}

TEST_F(ChapterScriptsTest, ADiaryPageTypesItselfOnlyOnItsFirstOpening) {
    PlayUpTo(1902);
    Play("tap BtnDiary; expect key PlayStory5; wait 1");
    // This reference serves until the restart. After that the text is looked up afresh, since it
    // belongs to a new launch.
    const Text& words = Find<Text>("Diary/Words");
    const std::string page = LanguageManager::Instance().GetText("2031");
    // The count of visible characters has a value while the page types and none once the whole
    // page shows.
    EXPECT_TRUE(words.VisibleCharacters().has_value()) << "still typing";

    Play("tap BtnCloseDiary; expect no shown Diary; tap BtnDiary; expect shown Diary");
    EXPECT_FALSE(words.VisibleCharacters().has_value());
    EXPECT_EQ(words.GetText(), page);

    Play("restart; tap BtnContinue; tap BtnDiary; expect shown Diary");
    EXPECT_FALSE(Find<Text>("Diary/Words").VisibleCharacters().has_value());
    EXPECT_EQ(Find<Text>("Diary/Words").GetText(), page);
}

}  // namespace
}  // namespace lantern

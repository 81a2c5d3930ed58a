/*
 * Quits or leaves the last mission at awkward moments and checks that the story can still be
 * finished. SetUp writes the saves that lead to this mission, ContinueWith adds the keys and items
 * of a later point and restarts, and the scripts then interrupt a wait and continue. One test
 * leaves the story aside and probes with raycasts whether a sleeping figure can be tapped wherever
 * it is visible.
 */
#include "engine/render/sprite.h"
#include "engine/ui/pointer.h"
#include "engine/ui/stage.h"
#include "puzzles/board_test.h"
#include "shell/saves/game_data_manager.h"
#include "support/folders.h"

namespace lantern {
namespace {

// Interrupts the last mission, as the game ships it, in each of its waits.
class LanternRoomTest : public BoardTest {
protected:
    void SetUp() override {
        m_DataDir.emplace();
        m_Player.emplace(PlayerOptions{.setup = {.dataDir = m_DataDir->Path(), .contentDir = GameContentDir()}});
        // The game gets time to start before its settings and saves are written behind its back.
        m_Player->Wait(5);
        for (const char* setting : {"FirstGame", "HasGuide", "Mission1Finish"})
            GameDataManager::SaveSetting(setting, "1");
        GameDataManager::SaveOperationData("GoMission9VideoAd");
        GameDataManager::SetLastMission(8);
    }

    // Keys and items go into the save first and the restart follows, so that the mission builds
    // itself from them. The script ends with the night on show, which is where each test takes
    // over.
    void ContinueWith(std::initializer_list<const char*> keys, std::initializer_list<const char*> items = {}) {
        for (const char* key : keys) GameDataManager::SaveOperationData(key);
        for (const char* item : items) GameDataManager::SaveGetBagData(item);
        Play("restart; tap BtnContinue; expect shown Night");
    }
};

TEST_F(LanternRoomTest, TheStoryGoesOnAfterLeavingDuringTheFirstWait) {
    ContinueWith({});
    // The key must still be missing after five seconds in the menu: the wait that was left must
    // not finish there. Continuing then has to begin it again.
    Play("tap BtnMenu; tap BtnHome; expect shown BtnContinue; wait 5; expect no key GoMission9");
    Play("tap BtnContinue; talk; expect key 14; tap RustedLantern; talk; expect key 42");
}

TEST_F(LanternRoomTest, TheHomecomingPlaysAgainAfterAQuitInItsMiddle) {
    ContinueWith({"GoMission9", "LightRed", "LightYellow", "FirstToPast", "SetM9Board"});
    GameDataManager::SetGold(20);
    // The skip sets the light's key at once, while key 53 belongs to the end of the homecoming.
    // Its absence after five seconds proves that the restart falls in the middle.
    Play("tap ToThen; tap BtnMirrors; tap BtnSkip; tap BtnYes; expect key LockM9Light; wait 5; expect no key 53");
    Play("restart; tap BtnContinue; tap ToThen; talk; expect key 53; tap Cup; expect item M9Water");
}

TEST_F(LanternRoomTest, WithTheCupInHandAllOfSleepingMeiTakesIt) {
    ContinueWith({"GoMission9", "GetM9Water"}, {"M9Water"});
    Play("tap M9Water");
    // Built after the cup is picked, so its entries describe the scene as it is with the cup in
    // hand.
    const Stage stage;
    const auto mei = std::ranges::find(stage.Entries(), &NodeAt("MeiAsleep"),
                                       [](const Stage::Entry& entry) { return &entry.graphic->GetNode(); });
    ASSERT_NE(mei, stage.Entries().end());
    const Rect rect = NodeAt("MeiAsleep").LocalRect();
    const Sprite& picture = *Find("MeiAsleep").GetSprite();
    int seen = 0;
    for (int cell = 0; cell < 30 * 30; ++cell) {
        // Walks a grid of 30 by 30 points and aims at the middle of each cell. Cell 31 is column
        // 1, row 1, so it lies at 1.5/30, or 0.05, of the width and height.
        const Vec2 local = rect.min + rect.Size() * Vec2(cell % 30 + 0.5f, cell / 30 + 0.5f) / 30.0f;
        // Points where the picture is more than half transparent are left out, as nobody would aim
        // there.
        if (picture.AlphaAt((local - rect.min) / rect.Size()) < 0.5f) continue;
        ++seen;
        const std::vector<Graphic*> hits = stage.Raycast(mei->staging.transform.Apply(local));
        // What counts is the node that handles the click, which need not be the one that owns the
        // graphic hit first.
        const Node* receiver = hits.empty() ? nullptr : FindReceiver<PointerClickHandler>(&hits.front()->GetNode());
        ASSERT_EQ(receiver, &NodeAt("WakeMei")) << "at " << local.x << ", " << local.y;
    }
    // Without this, a picture that is blank or read wrongly would skip each point and let the test
    // pass unchecked.
    EXPECT_GT(seen, 100);
    Play("tap WakeMei; expect no item M9Water; expect key Rouse");
}

TEST_F(LanternRoomTest, MeiWakesAfterAQuitWhileSheSitsUp) {
    ContinueWith({"GoMission9", "FirstClickHeroine"}, {"M9Water"});
    // The cup has left the bag but the key of the gift is not yet saved, so the restart falls
    // between the two.
    Play("tap M9Water; tap WakeMei; expect no item M9Water; expect no key HasGaveWater");
    Play("restart; tap BtnContinue; talk; expect key HasGaveWater; expect shown MeiAwake; expect no shown MeiAsleep");
}

TEST_F(LanternRoomTest, TheEndingCanBeReachedAgainAfterARestartAndLeadsToTheReset) {
    ContinueWith({"GoMission9", "Rouse", "HasGaveWater", "GameOver", "M9OutDoor"});
    Play("tap BtnDoor; talk; expect no shown BtnMenu; talk; talk");
    EXPECT_TRUE(Find("LeftPortrait").Enabled()) << "the last words hide it only for themselves";
    Play("tap BtnBackStart");
    Play("tap BtnContinue; expect shown NewGame/BtnYes");
}

}  // namespace
}  // namespace lantern

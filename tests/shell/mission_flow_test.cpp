/*
 * Plays the fixture missions through taps, drags and restarts, and checks what is shown, what is
 * stored and which steps have run. Most tests drive the whole game through the player; a few build
 * their own mission or pop-up from steps that write their names into a string, so that order and
 * repetition can be read from it. Progress lives in GameDataManager, and tests write to it
 * directly to reach a later state. The last test launches the app itself, with a broken copy of
 * the content.
 */
#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game_test.h"
#include "shell/missions/mission_manager.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/guide.h"
#include "shell/windows/bag.h"
#include "shell/windows/chat.h"

namespace lantern {

namespace {

class MissionFlowTest : public PlayTest {
protected:
    static MissionManager& Missions() { return MissionManager::Instance(); }
};

// A step that notes when it is initialised.
struct NotedOperation : SceneOperation {
    // Appends the name, so the string shows both the order of the calls and any repeat.
    void Init() override { *notes += Name(); }
    int Value() const override { return value; }

    // Must be set before Init runs, which AddOperation sees to. The string belongs to the test and
    // has to outlive the calls.
    std::string* notes = nullptr;
    int value = 0;
};

NotedOperation& AddOperation(const char* name, std::string& notes) {
    auto& operation = Node::Create(name).AddComponent<NotedOperation>();
    operation.notes = &notes;
    return operation;
}

TEST_F(MissionFlowTest, ContinueReturnsToTheLastMissionAndItsArrivalPlaysOnce) {
    m_Player.Tap("BtnOnward");
    m_Player.Talk();
    m_Player.ExpectKey("3");
    EXPECT_TRUE(GameDataManager::GetSetttingData("Mission1", false));

    m_Player.Restart();
    m_Player.Tap("BtnContinue");
    m_Player.ExpectShown("Mission2/Yard");
    m_Player.Wait(1);
    // Nothing has opened after a second in the mission, so its arrival scene did not play again.
    EXPECT_FALSE(GameDataManager::OtherOpen());

    // One index below the range and one above it: both fall back to the first mission.
    for (const int nonsense : {-1, 9}) {
        GameDataManager::SetLastMission(nonsense);
        m_Player.Restart();
        m_Player.Tap("BtnContinue");
        m_Player.ExpectShown("Mission1/Yard");
    }
}

TEST_F(MissionFlowTest, NamesakesAndRebuiltPopUpsOpenInFrontOfTheBackdrop) {
    GameDataManager::SaveOperationData("GoMission2");
    for (int visit = 0; visit < 2; ++visit) {
        // BtnChest is tapped on both sides of BtnOnward, so two missions each have a button of
        // that name. The second visit repeats it all with pop-ups that were opened before.
        for (const char* name : {"BtnChest", "BtnBack", "BtnOnward", "BtnChest", "BtnShut", "BtnReturn"})
            m_Player.Tap(name);
    }
    m_Player.Tap("BtnChest");
    // Earlier pop-ups must not pile up in the layer.
    EXPECT_EQ(Active("PopLayer").Children().size(), 1u);
}

TEST_F(MissionFlowTest, PopUpsStackAndTheFrameFitsTheTopOne) {
    const auto& pops = Missions().MissionNow()->m_Pops;
    // The second pop-up is opened twice. The repeat brings it back to the top without stacking it
    // again, so two taps on BtnBack are enough to close everything.
    for (const std::size_t index : {1u, 0u, 1u}) pops[index]->Btn_Open();
    EXPECT_EQ(Active("PopFrame").Size(), pops[1]->GetNode().Size() + Vec2(95, 99));
    EXPECT_TRUE(Active("PopLayer").GetComponent<RectClip>()->Enabled());
    m_Player.Tap("BtnBack");
    EXPECT_EQ(Active("PopLayer").Size(), pops[0]->GetNode().Size());
    m_Player.Tap("BtnBack");
    m_Player.ExpectShown("PopBackdrop", false);

    pops[1]->Btn_Open();
    // The same pop-up was clipped while it lay above another; opened alone, it is not.
    EXPECT_FALSE(Active("PopLayer").GetComponent<RectClip>()->Enabled());
}

TEST_F(MissionFlowTest, APanelOpensAndClosesThroughBlack) {
    for (const auto& [button, shown] : {std::pair("BtnCellar", true), std::pair("BtnUp", false)}) {
        m_Player.Tap(button);
        // Straight after the tap the panel is still in its old state. The change happens while the
        // screen is covered, and within 1.1 seconds the cover is clear again.
        EXPECT_NE(Scene::Instance().Find("Cellar") != nullptr, shown);
        m_Player.Wait(1.1f);
        EXPECT_EQ(Scene::Instance().Find("Cellar") != nullptr, shown);
        EXPECT_EQ(Active("Cover").GetComponent<Image>()->Alpha(), 0);
    }
}

TEST_F(MissionFlowTest, ChaptersApplyInOrderAndOnlyOnce) {
    std::string notes;
    auto& mission = Node::Create("Mission").AddComponent<MissionBase>();
    Image& ladder = mission.GetNode().AddComponent<Image>();
    for (const char* name : {"a", "b", "c"}) mission.m_OperationDatas.push_back({{AddOperation(name, notes)}});
    // The second chapter's entry switches the ladder on, so the ladder must stay untouchable until
    // that chapter applies.
    mission.m_ChapterLocks = {{}, {{{ladder, true}}}, {}};

    mission.Open();
    EXPECT_EQ(notes, "a");
    EXPECT_FALSE(ladder.RaycastTarget());
    // Chapter 7 lies beyond the three that exist, so all of them apply. The notes grow from a to
    // abc: the first chapter is not initialised again, and the second Open adds nothing.
    GameDataManager::SaveMissionData("Chapter", "7");
    mission.Open();
    mission.Open();
    EXPECT_EQ(notes, "abc");
    EXPECT_TRUE(ladder.RaycastTarget());
}

TEST_F(MissionFlowTest, ABagPopUpSpendsItsItemOnlyWhenAllItsStepsAreDone) {
    struct Pop : BagPopBase {
        using BagPopBase::m_Operations;
    };
    std::string notes;
    NotedOperation& first = AddOperation("a", notes);
    NotedOperation& second = AddOperation("b", notes);
    auto& pop = Node::Create("Pop").AddComponent<Pop>();
    pop.m_Operations = {first, second};
    pop.Init({"Axe"});
    Bag()->GiveItem("Axe");

    // In the first round only one step has the value 1, so closing the pop-up clears the selection
    // but keeps the axe, as the next round's first check confirms. Once both steps are done,
    // closing spends it.
    for (NotedOperation* step : {&first, &second}) {
        m_Player.ExpectItem("Axe");
        m_Player.Tap("Axe");
        pop.Btn_Open();
        step->value = 1;
        m_Player.Tap("BtnBack");
        EXPECT_FALSE(Bag()->SelectedItem());
    }
    m_Player.ExpectItem("Axe", false);
}

TEST_F(MissionFlowTest, TheStoryWaitsBehindTheTitleForItsOwnMission) {
    int followUps = 0;
    // Both rounds ask for a dialogue and a guide while the title is up, and neither may show
    // there. Starting mission 0 again, where they belong, brings them back, and their follow-ups
    // raise the count to 2. Starting mission 1 drops them, so the count stays at 2.
    for (const int missionIndex : {0, 1}) {
        GameDataManager::SaveOperationData("GoMission2");
        GameManager::Instance().BackToStart();
        PlayDialogue("3", [&] { ++followUps; });  // as a late tween of the mission might
        Guide::Instance().InitClick(
            -280, 30, 70, "guide05", [&] { ++followUps; }, Guide::kClickStep);
        m_Player.Wait(0.1f);
        EXPECT_FALSE(Scene::Instance().Find("Window_Chat") || Scene::Instance().Find("Guide"));

        GameManager::Instance().StartMission(missionIndex);
        if (missionIndex == 0) {
            m_Player.Tap(Vec2(-280, 30));
            m_Player.Talk();
        }
        EXPECT_EQ(followUps, 2);
        EXPECT_FALSE(Scene::Instance().Find("Window_Chat") || Scene::Instance().Find("Guide"));
    }
}

TEST_F(MissionFlowTest, TheGuideLetsOnlyItsTargetThrough) {
    Guide::Instance().InitClick(-230, 30, 70, "guide05", {}, Guide::kClickStep);
    // The hole has its centre at x = -230 and a radius of 70. The first tap is 75 away and so
    // outside; the second is 50 away, inside the hole but over something else.
    for (const Vec2 miss : {Vec2(-305, 30), Vec2(-180, 30)}) m_Player.Tap(miss);  // beyond the hole; not the target
    m_Player.Wait(1);
    EXPECT_FALSE(Scene::Instance().Find("Pop_Chest") || Scene::Instance().Find("Cellar"));
    // Exactly 70 from the centre, so the edge still counts as inside.
    m_Player.Tap(Vec2(-300, 30));
    m_Player.ExpectShown("Pop_Chest");
    m_Player.ExpectKey("guide05");

    Guide::Instance().InitClick(0, 0, 250, "guide03", {}, Guide::kDragStep);
    // This drag starts 300 from the centre, outside the radius of 250, and is not recorded
    // although it heads inwards. The next one starts at the centre and counts.
    m_Player.Drag(Vec2(-300, 0), {200, 0});
    EXPECT_FALSE(GameDataManager::GetOpreationData("guide03"));
    m_Player.Drag(Vec2(0, 0), {0, 100});
    m_Player.ExpectKey("guide03");
}

using BootTest = GameTest;

TEST_F(BootTest, ABundleThatFailsToLoadEndsTheGameAndIsNamed) {
    const TempDir content;
    // The bundles are damaged in a copy, so the shared fixture stays whole for other tests.
    std::filesystem::copy(FixtureDir("shell"), content.Path(), std::filesystem::copy_options::recursive);
    for (const std::filesystem::path& bundle : std::filesystem::directory_iterator(content / "bundles")) {
        if (bundle.filename().string().starts_with("sounds")) std::filesystem::resize_file(bundle, 3);
    }
    m_App.reset();
    m_Setup.contentDir = content.Path();
    m_App = Launch(m_Setup);
    // Loading takes several frames, so the error is polled for. The two checks after it look for
    // the cause and the bundle's name.
    ASSERT_TRUE(RunUntil([this] { return TakeError("The bundle \"sounds\""); }));
    EXPECT_TRUE(TakeError("is truncated or corrupt"));
    EXPECT_TRUE(TakeError("[sounds]"));
    EXPECT_FALSE(GameManager::Instance().IsGameManagerInit());
}

}  // namespace

}  // namespace lantern

/*
 * Builds small trees, often from the two-object template m_Pair, runs frames and checks what the
 * scene did with them. Witness turns its hooks into lines of a journal that the application holds,
 * and TakeJournal empties it, so a comparison covers what happened since the last take. Other
 * tests look at refused templates, node geometry and worker threads through return values and
 * reported errors.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/dispatcher.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/template.h"
#include "support/app_test.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

// Writes each of its hooks into the application's journal.
struct Witness : Component {
    static void Describe(Schema<Witness>& schema) {
        schema.Field("partner", &Witness::partner).Field("onPoke", &Witness::onPoke).Method("Note", &Witness::Note);
    }

    void Note(const std::string& what) { App().Slot<Journal>().push_back(Name() + " " + what); }
    // Naming the partner here shows that a template's references are already set when its copy
    // wakes.
    void Awake() override { Note(partner ? "wakes beside " + partner->Name() : "wakes"); }
    void OnEnable() override { Note("on"); }
    void Start() override { Note("starts"); }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override { Note("dies"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pauses" : "resumes"); }
    void Update() override {
        if (onUpdate) onUpdate();
    }

    Ref<Witness> partner;
    Event onPoke;
    Action onUpdate;
};

class SceneTest : public AppTest {
protected:
    // Templates name component types by string, so Witness must be registered before m_Pair is
    // instantiated.
    SceneTest() { ComponentRegistry::Instance().Add<Witness>("Witness"); }

    static Journal TakeJournal() { return std::exchange(App().Slot<Journal>(), {}); }

    // The numbers under "partner" and "object" are positions in the list of objects, so 1 means
    // Lid. The first call of onPoke goes to a method of Lid's component; the second names no
    // component, and its "false" deactivates Lid itself.
    const Template m_Pair{"Pair", R"({"objects": [
        {"name": "Box", "components": [{"type": "Witness", "fields": {"partner": 1, "onPoke": [
            {"object": 1, "component": 0, "method": "Note", "argument": "poked"}, {"object": 1, "argument": "false"}]}}]},
        {"name": "Lid", "parent": 0, "components": [{"type": "Witness"}]}]})"_json};
};

TEST_F(SceneTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    Node& shelf = Node::Create("Shelf");
    shelf.SetActive(false);
    // Under an inactive parent nothing wakes, even when a frame runs.
    const Ref<Node> box = m_Pair.Instantiate(&shelf);
    RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre());

    shelf.SetActive(true);
    RunFrames(2);
    // Both objects wake before either is enabled, and both are enabled before either starts. The
    // second frame repeats none of it.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("Box wakes beside Lid", "Lid wakes", "Box on", "Lid on", "Box starts", "Lid starts"));

    const Ref<Witness> lid = box->Find("Lid")->GetComponent<Witness>();
    // Destruction waits for the end of the frame, so the reference to Lid still holds on the next
    // line and turns false only after RunFrames.
    box->Destroy();
    EXPECT_TRUE(lid);
    RunFrames();
    EXPECT_FALSE(box || lid);
    EXPECT_THAT(TakeJournal(), ElementsAre("Box off", "Box dies", "Lid off", "Lid dies"));
}

TEST_F(SceneTest, EachCopyOfATemplateRefersToItsOwnObjects) {
    const Node& first = *m_Pair.Instantiate();
    const Node& second = *m_Pair.Instantiate();
    // Drops the lines written while both copies woke.
    TakeJournal();

    second.GetComponent<Witness>()->onPoke.Invoke();
    EXPECT_THAT(TakeJournal(), ElementsAre("Lid poked", "Lid off"));
    EXPECT_TRUE(first.Find("Lid")->IsActiveSelf());
    EXPECT_EQ(&second.GetComponent<Witness>()->partner->GetNode(), second.Find("Lid"));
}

TEST_F(SceneTest, ATemplateThatDoesNotFitLeavesNothingBehind) {
    // In turn: a parent index past the end of the list, a type that is not registered, and a name
    // where a reference takes an index. An object could have been made before each fault is met,
    // and would then show among the roots.
    for (const char* objects :
         {R"([{"name": "A"}, {"name": "B", "parent": 7}])", R"([{"name": "A", "components": [{"type": "Gone"}]}])",
          R"([{"name": "A", "components": [{"type": "Witness", "fields": {"partner": "B"}}]}])"}) {
        EXPECT_EQ(Template("Bad", {{"objects", nlohmann::json::parse(objects)}}).Instantiate(), nullptr) << objects;
        EXPECT_TRUE(TakeError("Bad cannot be copied"));
        EXPECT_THAT(Scene::Instance().Roots(), ElementsAre());
    }
}

TEST_F(SceneTest, ATemplateNestedDeeperThanAnyIsCorrupt) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '\x81') + '\0'; };
    // Both inputs are built the same way, so the second is refused for its depth alone.
    EXPECT_TRUE(Template::Parse("Nested", nested(50)));
    EXPECT_FALSE(Template::Parse("Deep", nested(200'000)));
    EXPECT_TRUE(TakeError("The template Deep is corrupt"));
}

// The explicit length of 9 keeps the zero bytes; a view made from the bare pointer would end at
// the first of them.
TEST_F(SceneTest, ATemplateWithAnArrayLargerThanAnyIsCorrupt) {
    // An array of 0xAB95000000000000 elements.
    EXPECT_FALSE(Template::Parse("Huge", std::string_view("\x9B\xAB\x95\0\0\0\0\0\0", 9)));
    EXPECT_TRUE(TakeError("The template Huge is corrupt"));
}

TEST_F(SceneTest, AComponentMayDestroyItsOwnTreeOrFailWithoutStoppingTheFrame) {
    Node& box = *m_Pair.Instantiate();
    Witness& witness = *box.GetComponent<Witness>();
    // Box goes in the middle of its own update and takes Lid with it, so reaching for the partner
    // afterwards fails. The failure becomes an error line, and Other is still updated in this
    // frame and the next.
    witness.onUpdate = [&] {
        box.DestroyNow();
        witness.partner->Note("is gone");
    };
    int updates = 0;
    Node::Create("Other").AddComponent<Witness>().onUpdate = [&] { ++updates; };

    RunFrames(2);
    EXPECT_TRUE(TakeError("has been destroyed"));
    EXPECT_EQ(updates, 2);
}

TEST_F(SceneTest, LoadingKeepsMarkedObjectsAndRunsTheHooksBetweenWakingAndStarting) {
    Node::Create("Kept").KeepAcrossSceneLoads();
    Node::Create("Lost");
    // The callback keeps the pointer and not the text, so the text must outlive it, as a literal
    // does.
    const auto note = [](const char* what) { return [what] { App().Slot<Journal>().emplace_back(what); }; };
    // The afterScene callback finds the new objects awake and enabled but not yet started.
    Scene::Instance().Load(m_Pair, {.beforeScene = {note("before")}, .afterScene = {note("after")}});
    RunFrames();

    EXPECT_THAT(TakeJournal(), ElementsAre("before", "Box wakes beside Lid", "Lid wakes", "Box on", "Lid on", "after",
                                           "Box starts", "Lid starts"));
    EXPECT_TRUE(Scene::Instance().Find("Kept"));
    EXPECT_FALSE(Scene::Instance().Find("Lost"));
}

TEST_F(SceneTest, MessagesReachActiveObjectsByNameAndAPausedApplicationStandsStill) {
    Node& lid = *m_Pair.Instantiate()->Find("Lid");
    TakeJournal();
    EXPECT_TRUE(Scene::Instance().SendMessage("Box/Lid", "Note", "hears"));
    lid.SetActive(false);
    // An inactive object is no receiver: the call returns false and leaves an error.
    EXPECT_FALSE(Scene::Instance().SendMessage("Lid", "Note", "hears"));
    EXPECT_TRUE(TakeError("no receiver"));

    // No frame has run since the copy was made, so Box has yet to start; the journal below has no
    // such line, which shows that a paused frame starts nothing. The pause hook does reach Lid,
    // inactive as it is.
    App().SetPaused(true);
    RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("Lid hears", "Lid off", "Box pauses", "Lid pauses"));
}

TEST_F(SceneTest, RectanglesFollowAnchorsPivotScaleAndRotation) {
    Node& screen = Node::Create("Screen");
    screen.SetAnchors({0, 0}, {1, 1});
    Node& corner = Node::Create("Corner", &screen);
    // The screen's upper right corner lies at (568, 320). The pivot sits (-8, -20) from it, at
    // (560, 300), and the rectangle of 100 by 40 reaches left and down from there to (460, 260).
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetSizeDelta({100, 40});
    corner.SetAnchoredPosition({-8, -20});
    EXPECT_EQ(corner.WorldBounds(), (Rect{{460, 260}, {560, 300}}));

    // 1280 pixels for 640 units make a scale of 2, so the screen is 1420 units wide and its right
    // edge lies at 710: 710 - 8 = 702, while the height stays 300.
    App().Resize({2840, 1280});
    EXPECT_EQ(corner.WorldPosition(), Vec2(702, 300));

    corner.SetRotation(90);
    corner.SetScale({2, 2});
    // The child sits in the middle of the corner's rectangle, (-50, -20) from the pivot. Doubled
    // and turned by 90 degrees this becomes (40, -100), which is added to (702, 300).
    Node& child = Node::Create("Child", &corner);
    EXPECT_LT(Length(child.WorldPosition() - Vec2(742, 200)), 1e-3);
    // The middle of the screen is the origin, so the kept world position and the new anchored
    // position are the same numbers.
    child.SetParent(&screen, /*keepWorldPosition=*/true);
    EXPECT_LT(Length(child.AnchoredPosition() - Vec2(742, 200)), 1e-3);
}

TEST_F(SceneTest, WorkersHandTheirResultsToTheMainThread) {
    int onMain = 0;
    for (int job = 0; job < 20; ++job) {
        Dispatcher::RunOnWorker([&] {
            // The sum reaches 20 only if each job ran off the main thread and its callback on it.
            // The additions need no lock, as they share that one thread.
            if (!Dispatcher::IsMainThread()) Dispatcher::Post([&] { onMain += Dispatcher::IsMainThread(); });
        });
    }
    ASSERT_TRUE(RunUntil([] { return !Dispatcher::Busy(); }));
    EXPECT_EQ(onMain, 20);
}

}  // namespace
}  // namespace lantern

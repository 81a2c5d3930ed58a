/*
 * Plays tweens and template animations over simulated time and compares positions and rotations
 * with values worked out by hand. Slide moves m_Node along x with linear easing, so a position
 * tells how much of the tween has been played. Count makes a callback that adds to a local counter
 * by reference, so the counter must outlive the tween's calls.
 */
#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/animation/tween_animation.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "engine/tween/node_tweens.h"
#include "support/app_test.h"

namespace lantern {
namespace {

class TweenTest : public AppTest {
protected:
    float X() const { return m_Node.AnchoredPosition().x; }
    Tween Slide(float to, float seconds) { return TweenAnchoredX(m_Node, to, seconds).SetEase(Ease::Linear); }
    static Action Count(int& counter) {
        return [&counter] { ++counter; };
    }

    Node& m_Node = Node::Create("Piece");
};

TEST_F(TweenTest, WaitsOutItsDelayLoopsAndCompletesOnce) {
    int completed = 0;
    const Tween tween = Slide(100, 1).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo).OnComplete(m_Node, Count(completed));
    // Steps of half a second: the delay, then out over 50 to 100 and back over 50 to 0. Completion
    // is counted after the second loop, not at the turn.
    for (const float expected : {0.0f, 50.0f, 100.0f, 50.0f, 0.0f}) {
        EXPECT_EQ(completed, 0);
        RunSeconds(0.5f);
        EXPECT_NEAR(X(), expected, 0.01);
    }
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, AKeptSequencePlaysBothWays) {
    int completed = 0;
    int rewound = 0;
    // The slides fill the seconds 0 to 1 and 2 to 3, with a rest at 100 between them.
    // SetAutoKill(false) keeps the sequence alive past its end, so that it can be played again.
    const Tween sequence = Tween::Sequence(m_Node).Append(Slide(100, 1)).Insert(2, Slide(-100, 1)).SetAutoKill(false);
    sequence.OnComplete(m_Node, Count(completed)).OnRewind(m_Node, Count(rewound)).Pause();
    RunSeconds(1);
    EXPECT_EQ(X(), 0);

    sequence.Complete();
    EXPECT_EQ(X(), -100);
    // Going back 1.5 s from 3 ends in the rest, at 100. The next 2 s run past the beginning, and
    // the rewind is still counted once.
    sequence.PlayBackwards();
    RunSeconds(1.5f);
    EXPECT_EQ(X(), 100);
    RunSeconds(2);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(rewound, 1);

    sequence.PlayForward();
    // At 2.5 s the second slide is halfway from 100 to -100, so x is 0.
    RunSeconds(2.5f);
    EXPECT_NEAR(X(), 0, 0.01);
    RunSeconds(1);
    EXPECT_EQ(completed, 2);
}

TEST_F(TweenTest, TweensAreFoundByTheirTargetAndDieWithIt) {
    int completed = 0;
    Node& other = Node::Create("Other");
    // The target is other; m_Node merely comes with the callback, so KillTweens(m_Node) leaves
    // this tween playing.
    const Tween doomed = TweenAnchoredX(other, 9, 1).OnComplete(m_Node, Count(completed));

    Slide(100, 1).OnComplete(m_Node, Count(completed));
    CompleteTweens(m_Node);
    EXPECT_EQ(X(), 100);
    Slide(0, 1).OnComplete(m_Node, Count(completed));
    // Halfway from 100 to 0. The kill leaves the node at 50, where it still is a second later.
    RunSeconds(0.5f);
    KillTweens(m_Node);
    EXPECT_TRUE(doomed.IsPlaying());

    other.Destroy();
    RunSeconds(1);
    EXPECT_NEAR(X(), 50, 0.01);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, TurnsEndWhereTheirKindSays) {
    // From 10, the shortest way to 270 is 100 degrees back, to -90. Exact goes to 270 as given,
    // and By adds 270 to 10.
    for (const auto& [turn, end] : {std::pair{Turn::Shortest, -90}, {Turn::Exact, 270}, {Turn::By, 280}}) {
        m_Node.SetRotation(10);
        TweenRotation(m_Node, 270, 1, turn).Complete();
        EXPECT_FLOAT_EQ(m_Node.Rotation(), end);
    }
    // Starts from the 280 of the last round, swings out and has to come back to exactly that.
    PunchRotation(m_Node, 20, 1);
    RunFrames(3);
    EXPECT_GT(m_Node.Rotation(), 295);
    RunSeconds(1);
    EXPECT_EQ(m_Node.Rotation(), 280);
}

TEST_F(TweenTest, TemplateAnimationsMoveAndMakeTheirEndCalls) {
    const Template door("Door", R"({"objects": [
        {"name": "Door", "at": [5, 0], "components": [{"type": "Animator", "fields": {"states": [{"name": "Open",
            "tracks": [{"target": 0, "property": 0, "keys": [[0, 0], [1, 100]]}],
            "onEnd": [{"object": 1, "component": 0, "method": "PlayForward"}]}]}}]},
        {"name": "Bell", "parent": 0, "components": [{"type": "TweenAnimation", "fields": {
            "kind": 1, "to": [0, 30], "onComplete": [{"object": 1, "argument": "false"}]}}]}]})"_json);
    Node& node = *door.Instantiate();
    node.GetComponent<Animator>()->Play("Open");
    RunSeconds(0.5f);
    // The keys add to the place given in the template: 5 + 50 = 55. Time spent inactive does not
    // count, so half a second of Open remains.
    node.SetActive(false);
    RunSeconds(5);
    EXPECT_NEAR(node.AnchoredPosition().x, 55, 0.01);

    node.SetActive(true);
    // Open ends first, and its end call plays Bell's animation, whose own end call then
    // deactivates Bell.
    RunSeconds(2);
    EXPECT_EQ(node.AnchoredPosition().x, 105);
    EXPECT_EQ(node.Find("Bell")->AnchoredPosition().y, 30);
    EXPECT_FALSE(node.Find("Bell")->IsActiveSelf());
}

TEST_F(TweenTest, AColliderReportsEachContactAsItBegins) {
    struct Plate : Component, ContactHandler {
        void OnContact(Collider&) override { ++contacts; }
        int contacts = 0;
    };
    Node& plateNode = Node::Create("Plate");
    plateNode.SetAnchoredPosition({100, 0});
    for (Node* node : {&m_Node, &plateNode}) {
        node->SetSize({20, 20});
        node->AddComponent<Collider>();
    }
    const Plate& plate = plateNode.AddComponent<Plate>();

    // Two squares of 20 meet when their middles are less than 20 apart, so past x = 80, after 0.8
    // s. The second loop parts them and the third brings them together again; resting in contact
    // adds nothing.
    Slide(100, 1).SetLoops(3, LoopType::Yoyo);
    RunSeconds(0.7f);
    EXPECT_EQ(plate.contacts, 0);
    RunSeconds(3);
    EXPECT_EQ(plate.contacts, 2);
}

}  // namespace
}  // namespace lantern

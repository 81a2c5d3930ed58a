/*
 * Feeds pointer and key events to the application and checks which graphics lie under a point,
 * which buttons hear a click and which drags are reported. Listen gives a node a button that
 * writes its label to m_Clicks, and TakeClicks empties that list, so a check sees the clicks since
 * the last take. Hits asks a new Stage for the graphics at a point, front first, and sends no
 * event.
 */
#include "engine/ui/pointer.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/render/draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "ui_test.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down the drag events in the order in which they come: where a drag begins and ends, and
// how far each move between goes.
class DragRecorder : public Component, public DragHandler {
public:
    void OnBeginDrag(const PointerEvent& pointer) override { Note("begin", pointer.position); }
    void OnDrag(const PointerEvent& pointer) override { Note("by", pointer.delta); }
    void OnEndDrag(const PointerEvent& pointer) override { Note("end", pointer.position); }

    std::vector<std::string> heard;

private:
    void Note(const char* what, Vec2 point) {
        // Adding 0 turns a negative zero into a plain one, which would otherwise be printed as
        // "-0" and fail the comparison.
        heard.push_back(fmt::format("{} {} {}", what, point.x + 0, point.y + 0));
    }
};

class PointerTest : public UiTest {
protected:
    Button& Listen(Node& node, const char* label) {
        auto& button = node.AddComponent<Button>();
        // The listener keeps only the pointer to the label, so the label must outlive the button,
        // as a literal does.
        button.OnClick().AddListener(node, [this, label] { m_Clicks.emplace_back(label); });
        return button;
    }

    std::vector<std::string> TakeClicks() { return std::exchange(m_Clicks, {}); }

    static std::vector<std::string> Hits(Vec2 point) {
        std::vector<std::string> names;
        for (const Graphic* hit : Stage().Raycast(point)) names.push_back(hit->Name());
        return names;
    }

    std::vector<std::string> m_Clicks;
};

TEST_F(PointerTest, APressAndAReleaseInOneFrameAreBothSeenAndOnlyThen) {
    Input::Push(KeyPressed{Key::Escape});
    Input::Push(KeyReleased{Key::Escape});
    Tap({30, 40});
    // Both halves of the tap are visible after one frame although nothing is held any more. The
    // next frame clears them, but the position stays.
    EXPECT_TRUE(Input::PointerWasPressed() && Input::PointerWasReleased() && !Input::PointerHeld());
    EXPECT_TRUE(Input::KeyWasPressed(Key::Escape) && Input::KeyWasReleased(Key::Escape));
    RunFrames();
    EXPECT_FALSE(Input::PointerWasPressed() || Input::KeyWasReleased(Key::Escape));
    EXPECT_EQ(Input::PointerPosition(), Vec2(30, 40));
}

TEST_F(PointerTest, HitsComeFrontFirstAndTransparencyHidesOnlyFromTheEye) {
    Node& overlay = Node::Create("Overlay");
    // The sorting order puts Overlay in front of Back, although it was created first.
    overlay.AddComponent<Canvas>().SetSortingOrder(1);
    Box("Top", &overlay, {0, 0}, {10, 10});
    Node& back = Box("Back", nullptr, {0, 0}, {100, 100});
    Box("Clear", &back, {0, 0}, {50, 50}).GetComponent<Image>()->SetAlpha(0);
    Box("Disabled", &back, {0, 0}, {50, 50}).GetComponent<Image>()->SetEnabled(false);
    Box("Picture", &back, {0, 0}, {50, 50}).GetComponent<Image>()->SetRaycastTarget(false);
    Box("Flat", &back, {0, 0}, {50, 50}).SetScale({0, 0});

    // Clear is hit despite its alpha of 0. Disabled, Picture, which is no raycast target, and
    // Flat, which has no area, are not.
    EXPECT_THAT(Hits({0, 0}), ElementsAre("Top", "Clear", "Back"));
    DrawList list;
    Stage().Draw(list);
    // Top, Back and Picture are drawn. Picture is seen but not hit, and Clear is hit but not seen.
    EXPECT_EQ(list.Items().size(), 3);
}

TEST_F(PointerTest, HitsFollowRotationAndClips) {
    Node& window = Box("Window", nullptr, {0, 0}, {100, 100});
    // Once turned, the bar reaches 200 up and down but only 5 to each side. It can be hit outside
    // Window, which ends at 50, until the clip cuts it off there.
    Box("Bar", &window, {0, 0}, {400, 10}).SetRotation(90);
    EXPECT_THAT(Hits({0, 150}), ElementsAre("Bar"));
    EXPECT_THAT(Hits({150, 0}), IsEmpty());

    window.AddComponent<RectClip>();
    EXPECT_THAT(Hits({0, 150}), IsEmpty());
    EXPECT_THAT(Hits({0, 40}), ElementsAre("Bar", "Window"));
}

TEST_F(PointerTest, AClickRisesToTheNearestHandlersAndReachesAllOfThem) {
    Node& outer = Box("Outer", nullptr, {0, 0}, {300, 300});
    Node& inner = Box("Inner", &outer, {0, 0}, {100, 100});
    Box("Label", &inner, {0, 0}, {20, 20});
    Listen(outer, "outer");
    // Hides Inner in the middle of the click, which the second button must hear all the same. The
    // next tap then finds Outer.
    Listen(inner, "first").OnClick().AddListener(inner, [&] { inner.SetActive(false); });
    Listen(inner, "second");

    Press({0, 0});
    // This point is off Inner but still on Outer. Press and release meet different nodes, and
    // Outer gets no click either, although it holds both.
    Release({120, 0});
    EXPECT_THAT(TakeClicks(), IsEmpty());
    Tap({0, 0});
    EXPECT_THAT(TakeClicks(), ElementsAre("first", "second"));
    Tap({0, 0});
    EXPECT_THAT(TakeClicks(), ElementsAre("outer"));
}

TEST_F(PointerTest, AButtonThatIsNotInteractableSwallowsItsClickAndInvitesNone) {
    Node& outer = Box("Outer", nullptr, {0, 0}, {300, 300});
    Listen(outer, "outer");
    // Even so, Inner remains the nearest handler: the click ends there and does not rise to Outer.
    Listen(Box("Inner", &outer, {0, 0}, {100, 100}), "inner").SetInteractable(false);
    Tap({0, 0});
    EXPECT_THAT(TakeClicks(), IsEmpty());
    EXPECT_FALSE(EventRouter::Instance().WantsHandCursor());
    // 120 lies beyond Inner, which ends at 50, and within Outer, which ends at 150, so the hand
    // returns.
    Move({120, 0});
    EXPECT_TRUE(EventRouter::Instance().WantsHandCursor());
}

TEST_F(PointerTest, AHandledDragIsInCanvasUnitsLosesNoWayAndTakesThePlaceOfTheClick) {
    // This makes two pixels to a canvas unit, so a distance reported in pixels would come out
    // doubled.
    App().Resize({2272, 1280});
    Node& board = Box("Board", nullptr, {0, 0}, {300, 300});
    Listen(Box("Button", &board, {0, 0}, {200, 200}), "click");
    const auto wander = [this](Vec2 to) {
        Press({1, 1});
        // These 3 units stay below the threshold. They must still count once the drag begins;
        // otherwise it would report 47 across instead of 50.
        Move({4, 1});
        Release(to);
    };
    wander({51, 21});
    EXPECT_THAT(TakeClicks(), ElementsAre("click")) << "nothing handles drags yet";

    // The recorder sits on Board, above the button, so the drag rises to it and the button loses
    // its click.
    const auto& recorder = board.AddComponent<DragRecorder>();
    wander({5, 1});
    EXPECT_THAT(TakeClicks(), ElementsAre("click")) << "below the threshold";
    wander({51, 21});
    EXPECT_THAT(TakeClicks(), IsEmpty());
    // One drag only: the short one before it left nothing here.
    EXPECT_THAT(recorder.heard, ElementsAre("begin 1 1", "by 50 20", "end 51 21"));
}

TEST_F(PointerTest, WhatIsDestroyedUnderThePointerHearsNoMore) {
    Node& piece = Box("Piece", nullptr, {0, 0}, {100, 100});
    Listen(piece, "click");
    piece.AddComponent<DragRecorder>();
    Press({0, 0});
    piece.Destroy();
    // Destruction waits for the end of the frame, so it takes this to remove Piece while the
    // pointer is still down.
    RunFrames();
    Move({40, 0});
    Release({0, 0});
    EXPECT_THAT(TakeClicks(), IsEmpty());
}

}  // namespace
}  // namespace lantern

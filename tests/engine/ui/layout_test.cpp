/*
 * Checks the sizes and places that layout components give to nodes, then drives a scroll view with
 * the pointer and the wheel. The boxes are chosen so that each result can be worked out by hand.
 * The scroll tests share a fixture that builds the rows, and they read the scroll state from the
 * content's anchored y, which grows as the content moves up.
 */
#include "engine/ui/layout.h"

#include "engine/base/enum_names.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_markers.h"
#include "engine/ui/scroll_view.h"
#include "ui_test.h"

namespace lantern {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, ACanvasCoversTheScreenThroughResizes) {
    Node& node = Node::Create("Canvas");
    node.AddComponent<Canvas>();
    auto& scaler = node.AddComponent<CanvasScaler>();
    // Here the height counts as 640 units, so the width is 2340 * 640 / 1080 = 1386.67. On the
    // squarer screen below the width counts as 1136, and the height is 1136 * 1536 / 2048 = 852.
    App().Resize({2340, 1080});
    EXPECT_NEAR(node.Size().x, 1386.67, 0.01);
    App().Resize({2048, 1536});
    EXPECT_NEAR(node.Size().y, 852, 0.01);

    // Matching the height alone makes it 640 units again on the same screen.
    scaler.SetMatchWidthOrHeight(1);
    EXPECT_NEAR(node.Size().y, 640, 0.01);
    EXPECT_NEAR(node.WorldBounds().Size().x, Screen::Size().x, 0.01);
}

TEST_F(LayoutTest, AStackSkipsWhatIsHiddenOrIgnoredAndCanRestOnItsFloor) {
    Node& column = Box("Column", nullptr, {0, 0}, {100, 300});
    auto& layout = column.AddComponent<VerticalLayout>();
    layout.SetSpacing(10);
    // The column's floor is at -150, so Lower, 40 tall, has its middle at -130 and its top at
    // -110. Upper follows after the spacing of 10 and half its own height, at -90. Hidden takes up
    // neither height nor spacing.
    layout.SetChildAlignment(TextAnchor::LowerCenter);
    Node& upper = Box("Upper", &column, {7, 7}, {40, 20});
    Box("Hidden", &column, {7, 7}, {40, 20}).SetActive(false);
    Node& held = Box("Held", &column, {7, 7}, {40, 20});
    held.AddComponent<LayoutElement>().SetIgnoreLayout(true);
    Node& lower = Box("Lower", &column, {7, 7}, {80, 40});
    RunFrames();
    EXPECT_EQ(lower.WorldPosition(), Vec2(0, -130));
    EXPECT_EQ(upper.WorldPosition(), Vec2(0, -90));
    EXPECT_EQ(held.WorldPosition(), Vec2(7, 7));
}

TEST_F(LayoutTest, AspectModes) {
    Node& picture = Box("Picture", &Box("Frame", nullptr, {0, 0}, {300, 100}), {0, 0}, {0, 0});
    auto& fitter = picture.AddComponent<AspectRatioFitter>();
    fitter.SetAspectRatio(2);
    for (const auto& [mode, size] : {std::pair(AspectMode::WidthControlsHeight, Vec2(60, 30)),
                                     {AspectMode::HeightControlsWidth, {120, 60}},
                                     {AspectMode::FitInParent, {200, 100}},
                                     {AspectMode::EnvelopeParent, {300, 150}}}) {
        // Set anew in each round, because the first two modes derive one side from the other and
        // would otherwise work from the last result. In the frame of 300 by 100, a ratio of 2 fits
        // inside at 200 by 100 and covers it at 300 by 150.
        picture.SetSize({60, 60});
        fitter.SetMode(mode);
        RunFrames();
        EXPECT_EQ(picture.Size(), size) << EnumName(mode);
    }
}

// A view 200 tall over five rows of 100, which hang from its top: the content rests between 0 and 300.
class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        m_Content.SetAnchors({0.5f, 1}, {0.5f, 1});
        m_Content.SetPivot({0.5f, 1});
        m_Content.AddComponent<VerticalLayout>();
        m_Content.AddComponent<ContentSizeFitter>();
        for (int row = 0; row < 5; ++row) Box("Row", &m_Content, {0, 0}, {100, 100});
        m_View.SetContent(&m_Content);
        // Lets the layout give the content its height of 500 before a test begins.
        RunFrames();
    }

    float Offset() const { return m_Content.AnchoredPosition().y; }

    // Stands before m_Content, which is created under this view's node; members are initialized in
    // the order of their declaration.
    ScrollView& m_View = Box("View", nullptr, {0, 0}, {100, 200}).AddComponent<ScrollView>();
    Node& m_Content = Node::Create("Content", &m_View.GetNode());
};

TEST_F(ScrollViewTest, ElasticContentGivesAndSpringsBackExactlyWhileClampedContentStops) {
    Press({0, 0});
    // Pulls the content down from its upper end, where it follows only part of the 100 units. The
    // 30 sideways must leave no trace in x.
    Move({30, -100});
    EXPECT_TRUE(Offset() < 0 && Offset() > -100) << Offset();
    Release({30, -100});
    RunSeconds(1);
    EXPECT_EQ(m_Content.AnchoredPosition(), Vec2(0, 0));

    m_View.SetMovement(ScrollMovement::Clamped);
    Press({0, -90});
    // The pointer travels 400 units, but the content stops at the end of its range.
    Move({0, 310});
    EXPECT_EQ(Offset(), 300);
}

TEST_F(ScrollViewTest, AFlingGlidesOnAndComesToRest) {
    Press({0, 0});
    // The drag itself covers only 50 units, so coming to rest beyond 100 shows a glide after the
    // release, and resting below 300 shows that it faded before the end of the content.
    for (int step = 1; step <= 10; ++step) Move({0, step * 5});
    Release({0, 50});
    RunSeconds(2);
    const float rest = Offset();
    EXPECT_TRUE(rest > 100 && rest < 300) << rest;
    RunFrames();
    EXPECT_EQ(Offset(), rest);
}

TEST_F(ScrollViewTest, TheWheelStopsAtTheEndsAndShrunkenContentGoesHome) {
    Send(WheelTurned{{0, -1}});
    RunSeconds(1);
    EXPECT_NEAR(Offset(), 80, 0.01);
    // One step of the wheel moved 80 units; fifty would make 4000, so the content stops at 300.
    Send(WheelTurned{{0, -50}});
    RunSeconds(1);
    EXPECT_EQ(Offset(), 300);

    // One row of 100 remains in a view of 200. There is nothing left to scroll, and the offset
    // returns from 300 to 0.
    for (int row = 1; row < 5; ++row) m_Content.Children()[row]->SetActive(false);
    RunSeconds(1);
    EXPECT_EQ(Offset(), 0);
}

TEST_F(ScrollViewTest, MarkersShowWhileRowsLieBeyondAnEnd) {
    Graphic& above = *Box("Above", nullptr, {0, 90}, {100, 20}).GetComponent<Image>();
    Graphic& below = *Box("Below", nullptr, {0, -90}, {100, 20}).GetComponent<Image>();
    m_View.GetNode().AddComponent<ScrollMarkers>().SetMarkers(&above, &below);
    const auto shown = [&] {
        // A second lets the fades finish, so the alphas can be compared exactly.
        RunSeconds(1);
        return std::pair(above.Alpha(), below.Alpha());
    };
    EXPECT_EQ(shown(), std::pair(0.0f, 1.0f));
    // Two steps make 160 units, which leaves rows beyond both ends.
    Send(WheelTurned{{0, -2}});
    EXPECT_EQ(shown(), std::pair(1.0f, 1.0f));
    Send(WheelTurned{{0, -50}});
    EXPECT_EQ(shown(), std::pair(1.0f, 0.0f));

    // Rows that go leave the content short of the view.
    for (int row = 2; row < 5; ++row) m_Content.Children()[row]->SetActive(false);
    EXPECT_EQ(shown(), std::pair(0.0f, 0.0f));
    // A third row makes the content 300 tall, so 100 lie below the view again and only the lower
    // marker returns.
    m_Content.Children()[2]->SetActive(true);
    RunFrames(3);  // fading in
    EXPECT_GT(below.Alpha(), 0);
    EXPECT_LT(below.Alpha(), 1);
    EXPECT_EQ(shown(), std::pair(0.0f, 1.0f));
}

}  // namespace
}  // namespace lantern

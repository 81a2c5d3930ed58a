#include "engine/ui/miniature.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/ui/layout.h"
#include "engine/ui/stage.h"
#include "ui_test.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MiniatureTest : public UiTest {
protected:
    // What the stage holds of each graphic: its name, where its middle is drawn, and whether a miniature shows it.
    static std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        const Stage stage;
        for (const auto& [graphic, staging] : stage.Entries()) {
            const Vec2 middle = staging.transform.Apply(graphic->GetNode().LocalRect().Center());
            shown.push_back(
                fmt::format("{} {} {}{}", graphic->Name(), middle.x, middle.y, staging.inMiniature ? " small" : ""));
        }
        return shown;
    }

    static std::vector<std::string> Hits(Vec2 point) {
        std::vector<std::string> names;
        for (const Graphic* hit : Stage().Raycast(point)) names.push_back(hit->Name());
        return names;
    }
};

TEST_F(MiniatureTest, ShowsItsHiddenSourceAsItStandsShrunkIntoItsRectangleWithoutTakingTaps) {
    Node& toy = Box("Toy", nullptr, {300, 0}, {200, 100});
    Node& face = Node::Create("Face", &toy);
    face.SetSize({100, 100});
    Box("Piece", &toy, {40, 0}, {20, 20});
    Box("Put away", &toy, {0, 0}, {20, 20}).SetActive(false);
    Box("Switched off", &toy, {0, 0}, {20, 20}).GetComponent<Image>()->SetEnabled(false);
    Box("Outside", &toy, {-80, 0}, {20, 20});
    toy.SetActive(false);
    Node& shelf = Node::Create("Shelf");
    shelf.SetSize({50, 50});
    shelf.AddComponent<Miniature>().SetSource(&toy, &face);

    // Half size, its face in the middle of the shelf; what lies outside the face is cut away by the shelf's edge.
    EXPECT_THAT(Shown(), ElementsAre("Toy 0 0 small", "Piece 20 0 small", "Outside -40 0 small"));
    EXPECT_EQ(Stage().Entries()[2].staging.clip, (Rect{{-25, -25}, {25, 25}}));
    EXPECT_THAT(Hits({20, 0}), IsEmpty());

    toy.Find("Piece")->SetAnchoredPosition({-40, 10});
    toy.SetActive(true);
    EXPECT_THAT(Shown(), ElementsAre("Toy 300 0", "Piece 260 10", "Outside 220 0", "Toy 0 0 small", "Piece -20 5 small",
                                     "Outside -40 0 small"));
    EXPECT_THAT(Hits({260, 10}), ElementsAre("Piece", "Toy"));
    EXPECT_THAT(Hits({-20, 5}), IsEmpty());

    // Only what lies on the toy, as a board's stones without the board.
    toy.SetActive(false);
    shelf.GetComponent<Miniature>()->SetLeavesOutSource(true);
    EXPECT_THAT(Shown(), ElementsAre("Piece -20 5 small", "Outside -40 0 small"));
}

// A toy's pieces can move between its columns while it is put away, as when a solved toy is set out after a relaunch.
TEST_F(MiniatureTest, LaysOutItsHiddenSourceAsItWouldBeShown) {
    Node& toy = Box("Toy", nullptr, {300, 0}, {100, 100});
    Node& column = Node::Create("Column", &toy);
    column.SetSize({100, 100});
    column.AddComponent<VerticalLayout>();
    Box("Upper", &column, {0, 0}, {20, 20});
    Node& put = Node::Create("Put away", &column);
    put.SetActive(false);
    put.AddComponent<VerticalLayout>();
    const Node& inner = Box("Inner", &put, {7, 7}, {20, 20});
    toy.SetActive(false);
    Node& shelf = Node::Create("Shelf");
    shelf.SetSize({100, 100});
    shelf.AddComponent<Miniature>().SetSource(&toy);
    Box("Lower", &column, {0, 0}, {20, 20});
    RunFrames();
    EXPECT_THAT(Shown(), ElementsAre("Toy 0 0 small", "Upper 0 40 small", "Lower 0 20 small"));
    EXPECT_EQ(inner.AnchoredPosition(), Vec2(7, 7));
}

TEST_F(MiniatureTest, ShowsNothingOfASourceItIsPartOf) {
    Node& toy = Box("Toy", nullptr, {0, 0}, {100, 100});
    Node& shelf = Box("Shelf", &toy, {0, 0}, {10, 10});
    shelf.AddComponent<Miniature>().SetSource(&toy);
    EXPECT_THAT(Shown(), ElementsAre("Toy 0 0", "Shelf 0 0"));
}

}  // namespace
}  // namespace lantern

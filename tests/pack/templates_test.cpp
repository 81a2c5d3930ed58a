/*
 * Packs small YAML templates beside an SVG drawing and compares the outcome with what the drawing
 * and the shorthands call for. The layout and shorthand tests go through Compile, which yields a
 * flat JSON list with parents before their children, so an index in an expectation is a place in
 * that walk. One test runs a packed template in an application instead, and the last two check the
 * errors that faulty sources give.
 */
#include "app/components.h"
#include "engine/application.h"
#include "engine/application_setup.h"
#include "engine/io/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "pack_fixture.h"

namespace lantern::Packing {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::StartsWith;

// Packs templates beside a drawing with a box at (-40, 20), its lid at (-40, 35) and their hinge at (-60, 35).
class TemplatesTest : public PackTest {
protected:
    TemplatesTest() {
        // SVG gives top left corners with y pointing down, templates count from the middle with y
        // pointing up. The box has its centre at (60, 30) here; with the middle at (100, 50) that
        // makes (60 - 100, 50 - 30) = (-40, 20).
        Draw("room/room.svg", R"(<rect id="box" class="sprite" x="40" y="20" width="40" height="20"/>
                                 <rect id="lid" class="sprite" x="40" y="10" width="40" height="10"/>
                                 <rect id="hinge" class="area" x="39" y="14" width="2" height="2"/>)");
    }

    json Compile(const std::string& body) {
        Write("room/room.yaml", "template: Room\n" + body);
        PackCleanly();
        return Objects("Room");
    }
};

TEST_F(TemplatesTest, WhatWasDrawnAppearsWhereItWasDrawn) {
    const json objects = Compile(R"(
anchor: stretch
children:
  - {name: Box, sprite: room#box, children: [{name: Lid, sprite: room#lid, pivot: room#hinge}]}
  - {name: Corner, anchor: top-left, at: [10, -10], size: [20, 20], pivot: [0, 1], children: [{name: A, place: room#box}]}
  - {name: Edge, area: room#box, anchor: left}
  - {name: Moved, sprite: room#box, at: [70, 0], children: [{name: Lid, sprite: room#lid}]}
  - {name: Hinge, at: room#hinge, children: [{name: Lid, sprite: room#lid}]}
  - {name: Fill, sprite: room#box, anchor: stretch}
)");
    // Each place is that of the pivot, counted from the anchor in the parent. The first Lid turns
    // on the hinge, so it gets (-60, 35) - (-40, 20) = (-20, 15). Corner has its top left corner
    // at (-90, 40) and its centre at (-80, 30), which puts A at (-40 + 80, 20 - 30) = (40, -10).
    // The Lid in Moved keeps its drawn distance (0, 15) from the box, although `at` has shifted
    // the parent.
    json places;
    for (const json& object : objects) places.push_back(object.value("at", json{0, 0}));
    EXPECT_EQ(places, R"([[0,0], [-40,20], [-20,15], [10,-10], [40,-10], [60,20], [70,0], [0,15], [-60,35], [20,0],
                          [0,0]])"_json);
    EXPECT_EQ(objects[1]["size"], json({40, 20}));
    // The lid spans x from -60 to -20 and y from 30 to 40, so the hinge at (-60, 35) is the middle
    // of its left edge.
    EXPECT_EQ(objects[2]["pivot"], json({0, 0.5}));
    EXPECT_FALSE(objects[4].contains("components"));
    EXPECT_FALSE(objects[10].contains("size"));
}

TEST_F(TemplatesTest, ShorthandsBecomeComponentsInTheOrderWritten) {
    const json objects = Compile(R"(
children:
  - {name: Spot, Probe: {}, onClick: [.Turn(2), Lid.SetActive(false)], area: room#hinge}
  - {name: Lid, sprite: room#lid, color: "#ff0000", alpha: 0.5}
)");
    // The Image comes first and pushes Probe to index 1, which is the component that .Turn refers
    // to. With alpha 0 it stays invisible but still takes taps. SetActive belongs to the object
    // itself, so that call carries no component index.
    EXPECT_EQ(objects[1]["components"], R"([
        {"type": "Image", "fields": {"color": [1, 1, 1, 0], "raycastTarget": true}},
        {"type": "Probe", "fields": {}},
        {"type": "Button", "fields": {"onClick": [{"object": 1, "component": 1, "method": "Turn", "argument": "2"},
                                                  {"object": 2, "method": "SetActive", "argument": "false"}]}}])"_json);
    EXPECT_EQ(objects[2]["components"][0]["fields"],
              R"({"sprite": "room/room#lid", "color": [1, 0, 0, 0.5], "raycastTarget": false})"_json);
}

TEST_F(TemplatesTest, TheNearestObjectOfANameIsMeant) {
    const json objects = Compile(R"(
Probe: {target: Right/Cell0, images: [Cell*], spot: room#hinge}
children:
  - {name: Left, children: [{repeat: 2, name: "Cell${i}", alpha: 1}]}
  - {name: Right, children: [{name: Cell0, alpha: 1}, {name: Key, Probe: [{target: Cell0, images: Cell*}, {target: Room}]}]}
)");
    // Depth first, Left is 1 with its cells 2 and 3, and Right is 4 with Cell0 5 and Key 6. From
    // the root, Cell* reaches the cells on both sides.
    EXPECT_EQ(objects[0]["components"][0]["fields"], R"({"target": 5, "images": [2, 3, 5], "spot": [-60, 35]})"_json);
    // Seen from Key, its sibling 5 is nearer than the cells under Left, and the pattern leaves
    // those out too.
    EXPECT_EQ(objects[6]["components"][0]["fields"], R"({"target": 5, "images": [5]})"_json);
    EXPECT_EQ(objects[6]["components"][1]["fields"], R"({"target": 0})"_json);
}

TEST_F(TemplatesTest, PiecesTakeParametersAndWhatIsLaidOverThem) {
    Write("kit/dial.yaml", R"(
params: {drawing: , steps: 3}
name: Dial
Probe: {count: "${steps * 2}", icon: "${drawing}#lid"}
children:
  - {repeat: "${steps}", name: "Mark${i}", at: ["${-10 + 10 * (i % 2)}", "${floor(i / 2) + sin(90)}"]}
)");
    Write("a/items.yaml", "Key: {kind: Normal, icon: /room/room#lid, name: {" + Translated("key") + "}}");
    Write("a/pairs.yaml", "[{item: Key}]");
    Write("b/pairs.yaml", "[{item: ''}]");
    const json objects = Compile(R"(
children:
  - use: /kit/dial
    with: {drawing: room}
    name: First
    Probe: {pairs: !gather pairs.yaml}
    children: [{each: [{id: Sun}, {id: Moon}], name: "${id}${i}", active: "${i == 0}"}]
)");
    std::vector<std::string> names;
    for (const json& object : objects) names.push_back(object["name"]);
    EXPECT_THAT(names, ElementsAre("Room", "First", "Mark0", "Mark1", "Mark2", "Sun0", "Moon1"));
    // steps keeps its default, so count is 3 * 2 = 6. The pairs laid over Probe join the fields of
    // the piece instead of replacing them, and the rows gathered from a come before those from b.
    EXPECT_EQ(objects[1]["components"][0]["fields"],
              R"({"count": 6, "icon": "room/room#lid", "pairs": [{"item": "Key"}, {"item": ""}]})"_json);
    // For i = 2, x is -10 + 10 * (2 % 2) = -10 and y is floor(2 / 2) + sin(90) = 2, which needs a
    // sine in degrees.
    EXPECT_EQ(objects[4]["at"], json({-10, 2}));
    EXPECT_EQ(objects[6]["active"], false);
}

TEST_F(TemplatesTest, TheGameCopiesAResourceWithNoBundleOpen) {
    Write("resources/pop.yaml", R"(
template: Prefab/Pop
anchor: stretch
children:
  - {name: Box, sprite: /room/room#box, pivot: [0, 1], children: [{name: Lid, sprite: /room/room#lid, onClick: Box.SetActive(false)}]}
)");
    PackCleanly();
    EXPECT_THAT(Resources()->Names(EntryKind::Sprite), ElementsAre("room/room#box", "room/room#lid"));

    Application application({.dataDir = m_Folder / "data", .contentDir = m_Request.out});
    RegisterAllComponents(ComponentRegistry::Instance());
    Node* pop = Resources::Load<Template>("Prefab/Pop")->Instantiate();
    ASSERT_TRUE(pop);
    Node* lid = pop->Find("Box/Lid");
    ASSERT_TRUE(lid);
    // The pivot moves the origin of Box to its corner, yet Lid must still end up where it was
    // drawn.
    EXPECT_EQ(lid->WorldPosition() - pop->WorldPosition(), Vec2(-40, 35));
    EXPECT_TRUE(lid->GetComponent<Image>()->GetSprite());
    lid->GetComponent<Button>()->OnClick().Invoke();
    EXPECT_FALSE(pop->Find("Box")->IsActiveSelf());
}

TEST_F(TemplatesTest, EveryWrongNameIsReportedInOneRun) {
    const std::pair<std::string, std::string> cases[] = {
        {"Prob: {}", "unknown component 'Prob'"},
        {"Probe: {cout: 1}", "unknown field 'cout' of Probe"},
        {"Probe: {count: 1.5}", "'count' must be a whole number"},
        {"Probe: {target: Nobody}", "unknown object 'Nobody'"},
        {"Probe: {target: Twin}", "'Twin' could be Room/Twin or Room/Twin"},
        {"Probe: {images: [Room]}", "the object 'Room' has no Image"},
        {"Probe: {icon: room#hinge}", "'room#hinge' is an area"},
        {"Probe: {caption: 7}", "unknown text '7'"},
        {"Probe: {chat: 7}", "unknown paragraph '7'"},
        {"Probe: {pairs: [{item: Key}]}", "unknown item 'Key'"},
        {"onClick: Room.Open", "unknown method 'Open'"},
        {"onClick: .Turn, Probe: {}", "Turn takes one argument"},
        {"sprite: room#door", "unknown sprite 'room#door'"},
        {"colour: red", "unknown key 'colour'"},
    };
    std::string text = "template: Room\nchildren:\n";
    std::vector<testing::Matcher<std::string>> expected;
    for (const auto& [keys, reason] : cases) {
        text += fmt::format("  - {{name: Twin, {}}}\n", keys);
        expected.push_back(StartsWith(fmt::format("room/room.yaml:{}: {}", expected.size() + 3, reason)));
    }
    Write("room/room.yaml", text);
    EXPECT_THAT(Errors(), testing::ElementsAreArray(expected));
}

TEST_F(TemplatesTest, WrongPiecesAreReported) {
    Write("loop.yaml", "{name: Loop, children: [{use: loop}]}");
    Write("needy.yaml", "{params: {size: }, name: Needy}");
    Write("one.yaml", R"(template: One
children:
  - use: absent
  - use: loop
  - use: needy
  - {use: needy, with: {sise: 1}}
  - {name: "${j}"}
)");
    Write("two.yaml", "template: One");
    EXPECT_THAT(Errors(), ElementsAre("loop.yaml:1: loop.yaml uses itself", StartsWith("one.yaml:3: unknown piece"),
                                      StartsWith("one.yaml:5: the piece needy.yaml needs 'size'"),
                                      StartsWith("one.yaml:6: the piece needy.yaml has no parameter 'sise'"),
                                      "one.yaml:7: in ${j}: unknown name 'j'",
                                      StartsWith("two.yaml:1: duplicate template 'One'")));
}

}  // namespace
}  // namespace lantern::Packing

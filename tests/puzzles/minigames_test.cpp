/*
 * Plays the puzzle boards with scripted taps and drags, then checks where the pieces stand and
 * which keys are saved. A table of boards feeds one parameterized test that makes a mistake,
 * resets, skips and reopens; the tests after it each take a rule of particular boards, such as
 * snapping, resizing or input during a move. Nothing is launched before the test body runs, so
 * each test must call EnterHall or NewGame before it touches a node. Grab and Flick push raw
 * pointer events and return after a few hundredths of a second, which lets a test act while a
 * piece is still moving.
 */
#include <fstream>
#include <set>
#include <sstream>

#include "engine/application.h"
#include "engine/base/screen.h"
#include "engine/input/input.h"
#include "puzzles/board_test.h"
#include "support/folders.h"

namespace lantern {
namespace {

// The eight toys are played in the clockmaker's hall as the game ships it, and the other boards in the workshop.
class MinigameTest : public BoardTest {
protected:
    // Left empty so that the test body chooses the world and screen size to start with.
    void SetUp() override {}

    // Starts a player on a save written by hand. Keys and values are parallel lists, so Gold is 20
    // and LastMission is 7; a key added to one list needs its value at the same place in the
    // other.
    void EnterHall(Vec2i screen = {1136, 640}) {
        // The player goes before the folder it was started on is replaced.
        m_Player.reset();
        m_DataDir.emplace();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a player is made on the folder.
        std::ofstream(m_DataDir->Path() / "Setting")
            << R"({"keys": ["FirstGame", "HasGuide", "AddGold", "Gold", "Mission1Finish", "LastMission"],
                   "values": ["1", "1", "1", "20", "1", "7"]})";
        PlayerOptions options{.setup = {.dataDir = m_DataDir->Path(), .contentDir = GameContentDir()}};
        options.setup.screenSize = screen;
        m_Player.emplace(std::move(options));
        Continue();
    }

    // Also needed after a restart, which ends the session but keeps the save.
    void Continue() { Play("tap BtnContinue; wait 6"); }

    // Presses the middle of the object and moves on, in two frames; the caller lets go.
    Vec2 Grab(const std::string& path, Vec2 distance) {
        const Vec2 start = NodeAt(path).WorldPosition();
        // The distance is added before the conversion to pixels, so the same drag means the same
        // move on a screen of any size.
        const Vec2 end = Screen::ToPixel(start + distance);
        Input::Push(PointerPressed{Screen::ToPixel(start)});
        Input::Push(PointerMoved{end});
        Play("wait 0.03");
        // The release has to be pushed at this pixel, or the pointer would jump on letting go.
        return end;
    }

    // With no distance this is a tap on the middle of the node. Grab runs before the release is
    // pushed, because it is evaluated as its argument. The short wait lets the release be handled
    // but does not sit out the snap or hop that follows.
    void Flick(const std::string& path, Vec2 distance = Vec2(0)) {
        Input::Push(PointerReleased{Grab(path, distance)});
        Play("wait 0.03");
    }

    // World positions are compared, so piece and place may have different parents.
    static bool StandsOn(const std::string& piece, const std::string& place) {
        return Length(NodeAt(piece).WorldPosition() - NodeAt(place).WorldPosition()) < 0.5f;
    }
};

// One row of the table: the view to open, the key that its solution saves, and a script that
// visibly changes the board without solving it.
struct Game {
    std::string board;
    std::string key;
    std::string mistake;
    std::string answer{};  // what shows the solved look, where the rest of the board moves or stays as it was left

    // Decides the world to start: Pop_M8Road is played in the hall, Pop_GearGame in a new game.
    bool InHall() const { return board.starts_with("Pop_M8"); }
};

// Names the test after the key through PrintToStringParamName, as in ".../LockGame1", so keys must
// be unique and hold only letters, digits and underscores.
void PrintTo(const Game& game, std::ostream* out) {
    *out << game.key;
}

const Game kGames[] = {
    {"Pop_M8Road", "LockGame1", "drag WagonB 0 -64; drag WagonI 0 -64", "Cart"},
    {"Pop_M8Inns", "LockGame2", "tap Token6; wait 0.4; tap Token5"},
    {"Pop_M8Watch", "LockGame3", "drag Gear24 -351 69; drag Gear12 -100 0", "Turning24"},
    {"Pop_M8Town", "LockGame4", "tap Window0; tap Window4; tap Window7; tap Window31"},
    {"Pop_M8Quilt", "LockGame5", "tap Shuttle12; tap Shuttle10"},
    {"Pop_M8Moonbeam", "LockGame6", "drag SliderA 0 -52; drag SliderB 0 -52"},
    {"Pop_M8Bird", "LockGame7", "drag Body -332 -168; drag Wing -100 0"},
    {"Pop_M8Home", "LockGame8", "tap Tile0; tap Tile3; tap Tile1"},
    {"Pop_GearGame", "GearGame", "tap GoRight; tap GoDown"},
    {"Pop_Splitter", "Splitter", "drag Periscope 0 -52"},
};

class EveryMinigameTest : public MinigameTest, public testing::WithParamInterface<Game> {
protected:
    // Neither the order of drawing nor a turning gear's angle counts.
    std::multiset<std::string> LookOf(const std::string& path) {
        // A multiset ignores the order of lines but still counts equal ones.
        std::multiset<std::string> lines;
        std::istringstream look(Look(path));
        for (std::string line; std::getline(look, line);) {
            // Cuts the line from " turned" to its end. A line that starts with "Turning" must
            // contain that word, since erase throws when find returns npos.
            if (line.starts_with("Turning")) line.erase(line.find(" turned"));
            lines.insert(line);
        }
        return lines;
    }
};

TEST_P(EveryMinigameTest, FailsResetsIsSkippedAndIsFoundSolved) {
    const auto& [board, key, mistake, answer] = GetParam();
    const std::string shown = answer.empty() ? board : answer;
    // The world must be running before GetParam's board can be opened in it.
    GetParam().InHall() ? EnterHall() : NewGame();
    Open(board);
    const auto start = LookOf(board);
    // Taken before any move, so that the solved look can be shown to differ from it even when only
    // the answer node is compared.
    const auto unsolved = LookOf(shown);

    Play(mistake);
    const auto wrong = LookOf(board);
    EXPECT_NE(wrong, start);
    Reset();
    EXPECT_EQ(LookOf(board), start);
    Play(mistake);
    EXPECT_EQ(LookOf(board), wrong) << "the rules must go back as well as the picture";
    EXPECT_FALSE(IsDone(key));

    Skip();
    // Skipping saves the same key as solving, and leaves nothing to skip or reset.
    Play("expect key " + key + "; expect no shown BtnSkip; expect no shown BtnReset");
    const auto solved = LookOf(shown);
    EXPECT_NE(solved, unsolved);

    // After the restart only the save is left, so the solved look has to be rebuilt from the key.
    Play("restart");
    Continue();
    Open(board);
    Play("expect no shown BtnSkip; expect no shown BtnReset");
    EXPECT_EQ(LookOf(shown), solved);
}

INSTANTIATE_TEST_SUITE_P(Every, EveryMinigameTest, testing::ValuesIn(kGames), testing::PrintToStringParamName());

TEST_F(MinigameTest, PiecesFollowThePointerOnEveryScreen) {
    const std::tuple<const char*, const char*, Vec2> drags[] = {{"Pop_M8Road", "WagonB", {0, -100}},
                                                                {"Pop_M8Watch", "Gear24", {-100, 40}},
                                                                {"Pop_M8Moonbeam", "SliderE", {0, 100}},
                                                                {"Pop_M8Bird", "Body", {-100, -40}}};
    // One wide and one 4:3 screen, so the ratio of pixels to units and the shape both change.
    for (const Vec2i screen : {Vec2i(2560, 1440), Vec2i(800, 600)}) {
        EnterHall(screen);
        for (const auto& [board, piece, distance] : drags) {
            Open(board);
            const Vec2 start = NodeAt(piece).WorldPosition();
            const Vec2 pointer = Grab(piece, distance);
            // Measured while the pointer is still down, because letting go may snap the piece
            // elsewhere.
            EXPECT_LT(Length(NodeAt(piece).WorldPosition() - start - distance), 0.5f) << piece << " at " << screen.x;
            Input::Push(PointerReleased{pointer});
            Play("wait 0.1; tap BtnBack");
        }
    }
}

TEST_F(MinigameTest, ASlideEndsOnAWholeCellOfItsFreeRange) {
    // Each row is a drag and the move it must end in. WagonB springs back after 9 units, goes on
    // to a full 72 after 12, and stops at 144 however far it is pulled; the sideways 40 in the
    // second row is dropped. WagonF and Mirror6 do not move at all.
    const std::tuple<const char*, const char*, Vec2, Vec2> slides[] = {
        {"Pop_M8Road", "WagonB", {0, -9}, {0, 0}},         {"Pop_M8Road", "WagonB", {40, -12}, {0, -72}},
        {"Pop_M8Road", "WagonB", {0, -300}, {0, -144}},    {"Pop_M8Road", "WagonF", {90, 0}, {0, 0}},
        {"Pop_M8Moonbeam", "SliderE", {0, 270}, {0, 180}}, {"Pop_M8Moonbeam", "SliderE", {0, -200}, {0, -60}},
        {"Pop_M8Moonbeam", "Mirror6", {0, -70}, {0, 0}}};
    EnterHall({1001, 703});
    for (const auto& [board, piece, distance, moved] : slides) {
        Open(board);
        const Vec2 start = PositionOf(piece);
        Flick(piece, distance);
        EXPECT_LT(Length(PositionOf(piece) - start - moved), 0.01f) << piece << " by " << distance.y;
        // Puts the piece back, so that several rows can start from the same layout.
        Reset();
    }
}

TEST_F(MinigameTest, PlacesHoldWhenTheScreenChangesWhileABoardIsGrowing) {
    EnterHall();
    // Grows by 300 before each use, giving 1100, 1400, 1700 and 2000, so that every call is a real
    // change of size.
    int width = 800;
    const auto openAndResize = [&](const char* board) {
        Open(board, false);
        // Short enough that the board is still growing when the screen changes.
        Play("wait 0.05");
        App().Resize({width += 300, 700});
        Play("wait 1");
    };

    openAndResize("Pop_M8Inns");
    Play("tap Token0; wait 1");
    EXPECT_TRUE(StandsOn("Token0", "Hub"));

    openAndResize("Pop_M8Home");
    Play("tap Tile0; tap Tile3");
    EXPECT_TRUE(StandsOn("Tile0", "Slot0"));
    Reset();
    // The reset must find the starting slot where it is after the resize, not where it was when
    // the board opened.
    EXPECT_TRUE(StandsOn("Tile0", "Slot7"));

    for (const auto& [board, piece] : {std::pair{"Pop_M8Watch", "Gear24"}, {"Pop_M8Bird", "Body"}}) {
        // Read before the board opens, so neither growth nor resizing can have touched it; the
        // reset must return to exactly this value.
        const Vec2 start = PositionOf(piece);
        openAndResize(board);
        Flick(piece, {-100, 0});
        Reset();
        EXPECT_EQ(PositionOf(piece), start) << piece;
    }
}

TEST_F(MinigameTest, TheTokenWheelMovesOneTokenAtATimeAndOpensWhenTheLastIsHome) {
    EnterHall();
    Open("Pop_M8Inns");
    Flick("Token0");
    // Flick has returned within a few frames, so this tap arrives while Token0 is still moving.
    Flick("Token1");
    Play("wait 1");
    EXPECT_TRUE(StandsOn("Token1", "Inn2"));

    Flick("Token0");
    Flick("BtnReset");  // with the token on its way
    Play("wait 1");
    // Every token home, the last being Token3.
    for (const int token : {1, 2, 1, 4, 5, 6, 4, 3, 5, 6, 4}) Play("tap Token" + std::to_string(token) + "; wait 0.4");
    // Eleven moves are made by now and one token is still out, so the key must not be there yet.
    Play("expect no key LockGame2");
    Play("tap Token3; wait 1.4; expect key LockGame2");
}

TEST_F(MinigameTest, AResetCancelsASnapAndTheWatchTurnsOnlyOnceSolved) {
    // Compares the angle across one second, so it lets time pass in the board as well.
    const auto turns = [&] {
        const float before = AngleOf("Turning24");
        Play("wait 1");
        return AngleOf("Turning24") != before;
    };
    EnterHall();
    Open("Pop_M8Watch");
    const std::string start = Look("Gear24");
    Flick("Gear24", {-351, 69});
    // Arrives while the snap is still running; a snap that went on would carry the gear away from
    // its start again.
    Flick("BtnReset");
    EXPECT_EQ(Look("Gear24"), start);
    EXPECT_FALSE(turns());

    Skip();
    EXPECT_TRUE(turns());
    Play("restart");
    Continue();
    Open("Pop_M8Watch");
    // Here the turning can only come from the saved key, since nothing was played after the
    // restart.
    EXPECT_TRUE(turns());
}

TEST_F(MinigameTest, TwoPiecesThatSnapTogetherOpenTheLockOnce) {
    NewGame();
    // Lies under the jigsaw to show a lock that opens twice: a second closing would take the map
    // away too.
    Open("Pop_Map");
    Open("Pop_Jigsaw");
    Flick("Shard0", {169, 0});  // one unit short of snapping
    Play("wait 1");
    // The shard started at -200, and -200 + 169 = -31, so it stays exactly where it was dropped.
    EXPECT_NEAR(PositionOf("Shard0").x, -31, 0.01f);

    Flick("Shard0", {55, 25});
    // Follows within a few frames, so both snaps are under way together and neither has opened the
    // lock yet.
    Flick("Shard1", {200, 0});
    EXPECT_FALSE(IsDone("LockGame7"));
    Play("expect key LockGame7; wait 1; expect no shown Pop_Jigsaw; expect shown Pop_Map");
}

TEST_F(MinigameTest, TheGearPathIsBarredUntilAPlateTurnsItsGearIntoMesh) {
    NewGame();
    Open("Pop_GearGame");
    Play(
        "tap GoRight; tap GoRight; tap GoUp; tap GoDown; tap GoUp; tap GoDown; tap GoRight");  // in mesh, and out again
    EXPECT_TRUE(StandsOn("Miner", "Stop1"));

    // Too quickly for a hop to end, and with the view closed and opened on the plate.
    for (const char* button : {"GoUp", "GoDown", "GoRight"}) Flick(button);
    Play("wait 1; tap BtnBack");
    Open("Pop_GearGame");
    EXPECT_EQ(AngleOf("RailGear"), 0);
    EXPECT_EQ(AngleOf("GoalGear"), 90);
    // The reopened board must carry on from the plate. The last tap comes after the key is saved
    // and must not move the miner off the goal.
    Play("tap GoLeft; tap GoDown; expect key GearGame; tap GoUp");
    EXPECT_TRUE(StandsOn("Miner", "Goal"));
}

TEST_F(MinigameTest, TheSplitterSplitsOnEveryTraceAndOpensWithBothReceiversLit) {
    // Counts the nodes drawn for the rays, so segments left over from an earlier trace would raise
    // the number.
    const auto segments = [] { return NodeAt("Rays").Children().size(); };
    NewGame();
    Open("Pop_Splitter");
    EXPECT_EQ(segments(), 12U);

    const Vec2 pointer = Grab("Periscope", {0, -52});
    // No rays are drawn while a piece is held; they are traced again once it has come to rest.
    EXPECT_EQ(segments(), 0U);
    Input::Push(PointerReleased{pointer});
    Play("wait 1; expect no key Splitter");
    EXPECT_EQ(segments(), 12U);

    // The same drag a second time, from where the first one ended: one step is not enough, two
    // light both receivers.
    Play("drag Periscope 0 -52; expect key Splitter");
    EXPECT_EQ(segments(), 11U);
}

}  // namespace
}  // namespace lantern

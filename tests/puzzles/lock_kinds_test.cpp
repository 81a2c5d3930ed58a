/*
 * Puts each kind of lock through the same course: a mistake that must not open it, then its
 * solution, a relaunch and a skip. The table holds the scripts for each kind, and the one test
 * compares the looks of the board as text. A new kind of lock needs only a row here and a board of
 * that name in the fixture content.
 */
#include <gmock/gmock.h>

#include "puzzles/board_test.h"
#include "shell/saves/game_data_manager.h"

namespace lantern {
namespace {

using testing::HasSubstr;
using testing::Not;

// The mistake and the solution are played one after the other on the same board, so the solution
// starts from whatever the mistake leaves behind.
struct Kind {
    std::string key;      // its board is Pop_ and this
    std::string mistake;  // leaves it shut, and such that the solution still works
    std::string solution;
    std::vector<std::string> items;
    bool keepsItsLook = true;  // whether the solved look is just what the last move left
};

// The test names are made from this output, so keys must be unique and keep to characters that
// googletest allows in a name.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.key;
}

// Each wheel has three positions, and goes right round while the other is wrong.
const std::string kWheelsWrong = "tap T1; tap T1; tap T1; tap T0; tap T0; tap T0";
// One step for the first wheel and two for the second. The wrong taps above never pass through
// that pair, as one wheel stays at its start while the other turns, and three steps bring each
// back to it.
const std::string kWheelsRight = "tap T0; tap T1; tap T1";
const std::string kRefused = "expect text CaptionText Not so.";

// Built from the strings above, which must stay above it: objects in one file are initialised in
// the order of their definition. Select alone turns off keepsItsLook.
const Kind kKinds[] = {
    {"Keypad", "tap T1; tap T1; tap T0", "tap T1; tap T0; tap T1"},
    {"Select", "tap T1; tap T0; tap T2; tap T0; tap T1", "tap T0", {}, false},
    {"Digits", kWheelsWrong, kWheelsRight},
    {"Strips", kWheelsWrong, kWheelsRight},
    {"LoudStrips", kWheelsWrong, kWheelsRight},
    {"Sprites", kWheelsWrong, kWheelsRight},
    {"OwnSprites", "tap T1; tap T1; tap T1", kWheelsRight},
    {"Dials", kWheelsWrong, kWheelsRight},
    {"LitDials", kWheelsWrong, kWheelsRight},
    {"Sliders", kWheelsWrong, kWheelsRight},
    {"Niches",
     "tap Key; tap T1; tap Coin; tap T0; expect no item Key; tap T0; tap T1; expect item Key",
     "tap Key; tap T0; tap Coin; tap T1",
     {"Key", "Coin"}},
    {"Lantern", "tap T0;" + kRefused + "; tap M9Prop2; tap T0", "tap T1; tap M9Prop1; tap T0", {"M9Prop1", "M9Prop2"}},
    {"YinYang", "tap T0;" + kRefused + "; tap M7Yang; tap T0", "tap T1; tap M7Yin; tap T0", {"M7Yin", "M7Yang"}},
    {"Badges",
     "tap T0;" + kRefused,
     "tap M3RedBadge; tap T0; tap M2BlueBadge; tap T1; talk; expect key 44",
     {"M3RedBadge", "M2BlueBadge"}},
    {"OpenM5box2",
     "tap T0;" + kRefused + "; tap M5Organ3; tap T0",
     "tap M5Organ1; tap T3; tap M5Organ4; tap T1; tap M5Organ2; tap T2",
     {"M5Organ1", "M5Organ2", "M5Organ3", "M5Organ4"}},
    {"Maze", "tap Cover;" + kRefused + "; tap Key; tap Cover; tap T1", "tap T3; tap T1; tap T2", {"Key"}},
    {"Joystick", "drag Knob 20 0; drag Knob 5 60; drag Knob 12 0", "drag Knob -300 0; drag Knob -90 20"},
    {"Stacks", "drag Drum1 150 0; drag Drum1 300 200", "drag Drum1 300 0; drag Drum0 300 0"},
    {"Chess", "tap T0; tap T5", "tap T2; tap T3"},
    {"LockM2Dagger", "tap Boss; tap Star0; tap Star4; tap Boss; tap Star3; tap Star0; tap Star2; talk; expect key 25",
     "tap Boss; tap Star0; tap Star4; tap Star3; tap Star0; tap Star1; talk; expect key 26"},
};

class LockKindTest : public BoardTest, public testing::WithParamInterface<Kind> {
protected:
    // The items come first, since the scripts tap them in the bag. Two seconds are waited before
    // the key is checked, so that an opening which comes late is caught as well.
    void MakeMistake() {
        Give(GetParam().items);
        Open(m_Board);
        Play(GetParam().mistake + "; wait 2; expect no key " + GetParam().key);
    }

    // It opens the board again, which may have closed itself.
    std::string SolvedLook() {
        Play("expect key " + GetParam().key + "; expect no shown BtnSkip");
        Open(m_Board);
        Play("expect no shown BtnSkip");
        return Look(m_Board);
    }

    // Set while the fixture is constructed, when googletest has already chosen the parameter.
    const std::string m_Board = "Pop_" + GetParam().key;
};

TEST_P(LockKindTest, FailsAndLooksTheSameWhetherSolvedSkippedOrFoundSolved) {
    MakeMistake();
    Play(GetParam().solution);
    const std::string played = SolvedLook();
    // The lid must be gone from the look, which shows that the board really stands open.
    EXPECT_THAT(played, Not(HasSubstr("Lid")));

    Relaunch();
    const std::string found = SolvedLook();
    if (GetParam().keepsItsLook) {
        // The look right after playing may differ for some kinds, but the one found after a
        // relaunch is what a skip must match below.
        EXPECT_EQ(found, played);
    }

    // Starts without saves, then makes the same mistake, so that the skip has to clear up a
    // disturbed board and not one in its starting state.
    NewGame();
    MakeMistake();
    Skip();
    EXPECT_EQ(SolvedLook(), found);
    // NewGame gave 20 and the skip costs 2.
    EXPECT_EQ(GameDataManager::Gold(), 18);
}

INSTANTIATE_TEST_SUITE_P(Every, LockKindTest, testing::ValuesIn(kKinds), testing::PrintToStringParamName());

}  // namespace
}  // namespace lantern

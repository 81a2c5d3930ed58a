/*
 * Ties the puzzle component classes to the names under which a ComponentRegistry knows them.
 * RegisterPuzzles is the single entry: it runs the three groups below and then the minigames and
 * mission scripts, which have registration functions of their own. Each name here equals its class
 * name but is a separate string, so renaming a class leaves the registered name as it was.
 */
#include "puzzles/components.h"

#include "engine/scene/component_registry.h"
#include "puzzles/cursor_move.h"
#include "puzzles/drag_base.h"
#include "puzzles/lock_components.h"
#include "puzzles/locks/button_locks.h"
#include "puzzles/locks/chess_move.h"
#include "puzzles/locks/explosive.h"
#include "puzzles/locks/joystick.h"
#include "puzzles/locks/keypad_view.h"
#include "puzzles/locks/maze.h"
#include "puzzles/locks/maze_trail.h"
#include "puzzles/locks/phonograph.h"
#include "puzzles/locks/slot_lock_view.h"
#include "puzzles/locks/slot_locks.h"
#include "puzzles/locks/stacking.h"
#include "puzzles/locks/stars.h"
#include "puzzles/locks/wheel_locks.h"
#include "puzzles/minigames/components.h"
#include "puzzles/missions/components.h"
#include "puzzles/operations/draw_eraser.h"
#include "puzzles/operations/tap_operations.h"
#include "puzzles/operations/tween_operations.h"
#include "puzzles/tap_components.h"

namespace lantern {
namespace {

// Some of these are bases that also work as they stand. DragBase has a full Init and wide default
// limits, and LockBase gives its own hooks empty bodies, so a lock without moves of its own can
// still be opened through LockOpen.
void RegisterFramework(ComponentRegistry& registry) {
    registry.Add<ComponentSkip>("ComponentSkip");
    registry.Add<ComponentReset>("ComponentReset");
    registry.Add<ComponentLockChat>("ComponentLockChat");
    registry.Add<ComponentChargeChat>("ComponentChargeChat");
    registry.Add<ComponentFloatingText>("ComponentFloatingText");
    registry.Add<ComponentSetChapter>("ComponentSetChapter");
    registry.Add<ComponentSetTipIndex>("ComponentSetTipIndex");
    registry.Add<ComponentCursorMove>("ComponentCursorMove");
    registry.Add<DragBase>("DragBase");
    // Needs its own entry although it derives from DragBase, because the name selects the exact
    // type, and with it the Init that works out the limits from the picture.
    registry.Add<MagnifierBase>("MagnifierBase");
    registry.Add<LockBase>("LockBase");
}

// The compiler does not compare a string with its type. OperationAnimaion and OperationAnim are
// two classes, and swapping their strings would build and then attach the wrong one.
void RegisterOperations(ComponentRegistry& registry) {
    registry.Add<OperationBase>("OperationBase");
    registry.Add<OperationItem>("OperationItem");
    registry.Add<OperationGetSet>("OperationGetSet");
    registry.Add<OperationAnimaion>("OperationAnimaion");
    registry.Add<OperationAnim>("OperationAnim");
    registry.Add<BreakM1FenceOperAnim>("BreakM1FenceOperAnim");
    registry.Add<OperationDrawEraser>("OperationDrawEraser");
}

// The spelling is part of the key, as in LockSilderSound. Changing a string here means changing it
// wherever the type is asked for by name.
void RegisterLocks(ComponentRegistry& registry) {
    registry.Add<LockClickBase>("LockClickBase");
    registry.Add<LockSelectBase>("LockSelectBase");
    registry.Add<LockTextBase>("LockTextBase");
    registry.Add<LockSliderText>("LockSliderText");
    registry.Add<LockSilderSound>("LockSilderSound");
    registry.Add<LockSpriteBase>("LockSpriteBase");
    registry.Add<LockSelfSpriteBase>("LockSelfSpriteBase");
    registry.Add<LockRotateBase>("LockRotateBase");
    registry.Add<M5Rotate>("M5Rotate");
    registry.Add<LockMoveBase>("LockMoveBase");
    registry.Add<LockSetItemBase>("LockSetItemBase");
    registry.Add<M9SetItem>("M9SetItem");
    registry.Add<LockSetItemSound>("LockSetItemSound");
    registry.Add<LockSetItemAnim>("LockSetItemAnim");
    registry.Add<LockSetSameNameItem>("LockSetSameNameItem");
    registry.Add<SlotLockView>("SlotLockView");
    registry.Add<KeypadView>("KeypadView");
    registry.Add<LockMazeBase>("LockMazeBase");
    registry.Add<MazeTrail>("MazeTrail");
    registry.Add<LockRockerBase>("LockRockerBase");
    registry.Add<RockerPart>("RockerPart");
    registry.Add<LockHanoiTowerBase>("LockHanoiTowerBase");
    registry.Add<HanoiTowerPart>("HanoiTowerPart");
    registry.Add<LockChessMoveBase>("LockChessMoveBase");
    registry.Add<LockClickStar>("LockClickStar");
    registry.Add<M5PhonographGame>("M5PhonographGame");
    registry.Add<M7MakeExplosive>("M7MakeExplosive");
}

}  // namespace

void RegisterPuzzles(ComponentRegistry& registry) {
    RegisterFramework(registry);
    RegisterOperations(registry);
    RegisterLocks(registry);
    RegisterMinigames(registry);
    RegisterMissionScripts(registry);
}

}  // namespace lantern

/*
 * Enters the sliding, gear, laser, snapping and tapping boards in the component registry, each
 * class under a string that matches its name. Pieces are entered as well as boards: a laser board
 * looks on its trigger nodes for a LaserPiece, which Game6Item and LaserDragItem supply under
 * names of their own. Shared bases such as LaserMinigame and LaserPiece have no entry.
 */
#include "puzzles/minigames/components.h"

#include "engine/scene/component_registry.h"
#include "puzzles/minigames/gear_path.h"
#include "puzzles/minigames/laser_boards.h"
#include "puzzles/minigames/sliding_blocks.h"
#include "puzzles/minigames/snap_boards.h"
#include "puzzles/minigames/tap_boards.h"

namespace lantern {

void RegisterMinigames(ComponentRegistry& registry) {
    registry.Add<LockKlotskiBase>("LockKlotskiBase");
    registry.Add<LockKlotskiDragItem>("LockKlotskiDragItem");
    registry.Add<M8Game2Move>("M8Game2Move");
    registry.Add<LockGearBase>("LockGearBase");
    registry.Add<LockGearItem>("LockGearItem");
    registry.Add<GearGame>("GearGame");
    registry.Add<Coordinate>("Coordinate");
    registry.Add<GearCollision>("GearCollision");
    registry.Add<GearCollision1>("GearCollision1");
    registry.Add<LockLightOn>("LockLightOn");
    registry.Add<M8Game5>("M8Game5");
    registry.Add<M8Game6>("M8Game6");
    registry.Add<Game6Item>("Game6Item");
    registry.Add<LaserBase>("LaserBase");
    registry.Add<LaserDragItem>("LaserDragItem");
    registry.Add<LockJigsawBase>("LockJigsawBase");
    registry.Add<LockJigsawDragItem>("LockJigsawDragItem");
    registry.Add<M8Game8>("M8Game8");
}

}  // namespace lantern

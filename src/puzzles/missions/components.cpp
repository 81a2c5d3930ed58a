/*
 * Ties the script types of the missions to the text names under which the registry knows them. The
 * headers above supply the types, and the one function hands them over in alphabetical order.
 */
#include "puzzles/missions/components.h"

#include "engine/scene/component_registry.h"
#include "puzzles/missions/clearing.h"
#include "puzzles/missions/diary.h"
#include "puzzles/missions/effects.h"
#include "puzzles/missions/ending.h"
#include "puzzles/missions/gatehouse.h"
#include "puzzles/missions/gorge.h"
#include "puzzles/missions/hall.h"
#include "puzzles/missions/house.h"
#include "puzzles/missions/lantern_room.h"
#include "puzzles/missions/opening.h"
#include "puzzles/missions/quarry.h"
#include "puzzles/missions/river.h"
#include "puzzles/missions/roadside.h"
#include "puzzles/missions/story_operations.h"

namespace lantern {

// A new script needs two changes here: the include of its header, unless that is already there,
// and a line in the list. The compiler does not compare the string with the type, so a misspelt
// name still builds.
void RegisterMissionScripts(ComponentRegistry& registry) {
    registry.Add<AfterCarOver>("AfterCarOver");
    registry.Add<AllGameComplete>("AllGameComplete");
    registry.Add<BeginGame>("BeginGame");
    registry.Add<BridgeAnim>("BridgeAnim");
    registry.Add<CarIsOver>("CarIsOver");
    // Type and string share this spelling. Changing the string changes the name in the registry,
    // even if the class keeps its own.
    registry.Add<ChacaterBase>("ChacaterBase");
    registry.Add<Dialogue>("Dialogue");
    registry.Add<GaveWater>("GaveWater");
    registry.Add<GetPhone>("GetPhone");
    registry.Add<GoToM4Chat>("GoToM4Chat");
    registry.Add<HotAir>("HotAir");
    registry.Add<InterludeAnim>("InterludeAnim");
    registry.Add<M1BgBlink>("M1BgBlink");
    registry.Add<M1ShowTop>("M1ShowTop");
    // Only the type is named here; its field and methods, such as Stone and BeginFire, get their
    // names in its own Describe.
    registry.Add<M2ShowTop>("M2ShowTop");
    registry.Add<M3RiverSound>("M3RiverSound");
    registry.Add<M3ShowTop>("M3ShowTop");
    registry.Add<M4ShopTop>("M4ShopTop");
    registry.Add<M5ShowTop>("M5ShowTop");
    registry.Add<M6Chat>("M6Chat");
    registry.Add<M7ShoesSound>("M7ShoesSound");
    registry.Add<M7ShowTop>("M7ShowTop");
    registry.Add<M9FirstSound>("M9FirstSound");
    registry.Add<M9Homecoming>("M9Homecoming");
    registry.Add<OnsetAnim>("OnsetAnim");
    // The numbered stories are separate types, so each needs its own line.
    registry.Add<PlayStory>("PlayStory");
    registry.Add<PlayStory2>("PlayStory2");
    registry.Add<PlayStory3>("PlayStory3");
    registry.Add<PlayStory4>("PlayStory4");
    registry.Add<PlayStory5>("PlayStory5");
    registry.Add<River>("River");
    registry.Add<ToM4Ray>("ToM4Ray");
}

}  // namespace lantern

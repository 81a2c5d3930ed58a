/*
 * Adds consequences to two operations as they complete: River fires its event and starts the sway,
 * and GaveWater refreshes isPlay from the saved key.
 */
#include "puzzles/missions/story_operations.h"

#include "engine/scene/schema.h"
#include "shell/saves/game_data_manager.h"

namespace lantern {

void River::Describe(Schema<River>& schema) {
    schema.Extends<OperationItem>().Field("m_Event", &River::m_Event).Field("waggle", &River::waggle);
}

void River::CompleteTween() {
    OperationItem::CompleteTween();
    // Complete is not overridden, so restoring a finished bridge fires no event.
    m_Event.Invoke();
    waggle->Play();
}

void GaveWater::Describe(Schema<GaveWater>& schema) {
    schema.Extends<OperationAnimaion>().Field("isPlay", &GaveWater::isPlay);
}

void GaveWater::CompleteTween() {
    OperationAnimaion::CompleteTween();
    isPlay = GameDataManager::GetOpreationData("HasGaveWater");
}

}  // namespace lantern

/*
 * Reads the saved progress of one key each time it is enabled, and switches the graphics under its
 * node on or off to match.
 */
#include "shell/ui/shown_once_done.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphic.h"
#include "shell/saves/game_data_manager.h"

namespace lantern {

void ShownOnceDone::Describe(Schema<ShownOnceDone>& schema) {
    schema.Field("m_Key", &ShownOnceDone::m_Key);
}

void ShownOnceDone::OnEnable() {
    const bool done = GameDataManager::GetOpreationData(m_Key);
    for (Graphic* graphic : GetNode().GetComponentsInChildren<Graphic>(true)) graphic->SetEnabled(done);
}

}  // namespace lantern

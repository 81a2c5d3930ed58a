/*
 * Plays the quarry's captions and sounds through handlers bound by name, and shows the broken
 * stone again once Ignite is saved.
 */
#include "puzzles/missions/quarry.h"

#include "engine/scene/scene.h"
#include "engine/scene/schema.h"

namespace lantern {

void M7ShowTop::Describe(Schema<M7ShowTop>& schema) {
    schema.Method("M7BtnTop1", &M7ShowTop::M7BtnTop1)
        .Method("M7BtnTop2", &M7ShowTop::M7BtnTop2)
        .Method("M7BtnTop3", &M7ShowTop::M7BtnTop3)
        .Method("M7BtnTop2056", &M7ShowTop::M7BtnTop2056)
        .Method("M7FirstOpenStone1", &M7ShowTop::M7FirstOpenStone1)
        .Method("OpenSound", &M7ShowTop::OpenSound)
        .Method("OpenSound1", &M7ShowTop::OpenSound1)
        .Method("Shovel", &M7ShowTop::Shovel);
}

void M7ShowTop::OnEnable() {
    PlaceScript::OnEnable();
    // The base call has already sounded the footsteps, so they are heard on each entry, whether or
    // not the stone is revealed.
    if (!Done("Ignite")) return;
    if (const Node* stone = Scene::Instance().Find("BrokenStone")) Reveal({stone->GetComponent<Image>()});
}

}  // namespace lantern

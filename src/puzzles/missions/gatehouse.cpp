/*
 * Runs the engine that lowers the stone, and restores the result on a later start. Oiling both
 * sides makes the crank's place tappable, and UseRocker then turns the gears and lowers the stone
 * after a delay. M4ShopTop reads the same UseM3Rocker key and places the stone directly.
 */
#include "puzzles/missions/gatehouse.h"

#include "core/timers/coroutine_manager.h"
#include "engine/scene/schema.h"

namespace lantern {

void M4ShopTop::Describe(Schema<M4ShopTop>& schema) {
    schema.Field("DownStone", &M4ShopTop::DownStone)
        .Field("BtnEngine", &M4ShopTop::BtnEngine)
        .Method("M4BtnTop1", &M4ShopTop::M4BtnTop1)
        .Method("M4BtnTop4", &M4ShopTop::M4BtnTop4)
        .Method("M4FirstOpenDoor", &M4ShopTop::M4FirstOpenDoor)
        .Method("M4FirstOpenWell", &M4ShopTop::M4FirstOpenWell);
}

void M4ShopTop::Start() {
    // The key is done before the engine starts, so the stone is also in place here if the player
    // left before it came down.
    if (!Done("UseM3Rocker")) return;
    DownStone->SetLocalPosition({-442, 13});
    SetTaps({BtnEngine}, false);
}

void OnsetAnim::Describe(Schema<OnsetAnim>& schema) {
    schema.Field("RotateRope", &OnsetAnim::RotateRope)
        .Field("RotateGear", &OnsetAnim::RotateGear)
        .Field("bigGear", &OnsetAnim::bigGear)
        .Field("bigGear1", &OnsetAnim::bigGear1)
        .Field("BrownGear", &OnsetAnim::BrownGear)
        .Field("DownStone", &OnsetAnim::DownStone)
        .Field("PutM3Rocker", &OnsetAnim::PutM3Rocker)
        .Field("panelEngine", &OnsetAnim::panelEngine)
        .Field("Back", &OnsetAnim::Back)
        .Method("UseOil", &OnsetAnim::UseOil)
        .Method("UseRocker", &OnsetAnim::UseRocker);
}

// Both keys are needed: with Oilleft alone the place stays as it was. OnEnable asks as well, for a
// player who oiled both sides and left.
void OnsetAnim::OfferCrank() {
    if (Done("Oilleft") && Done("Oilright")) SetTaps({PutM3Rocker}, true);
}

void OnsetAnim::UseOil() {
    for (const std::string side : {"Oilleft", "Oilright"}) {
        // Done is tested first, so that a side not yet oiled does not use up its one sound.
        if (Done(side) && FirstTime(side + "Sound")) Sound(SoundName::pourOil);
    }
    OfferCrank();
}

void OnsetAnim::UseRocker() {
    // The axle also hears the taps of a player who does not hold the crank.
    if (!Done("UseM3Rocker") || !std::exchange(isPlay, false)) return;
    Back->SetActive(false);
    Sound(SoundName::engine);
    RotateRope->play();
    RotateGear->play();
    for (const auto& gear : {bigGear, bigGear1, BrownGear}) gear->PlayForward();
    Say("27");
    CoroutineManager::Instance().DelayStart(5.0f, Guarded(*this, [this] { LowerStone(); }));
}

void OnsetAnim::LowerStone() {
    panelEngine->SetActive(false);
    DownStone->PlayForward();
}

}  // namespace lantern

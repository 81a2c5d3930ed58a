/*
 * Opens the coffin as a timed sequence of sounds that ends in a remark, and makes up for the
 * remark if the player left before it.
 */
#include "puzzles/missions/house.h"

#include "engine/scene/schema.h"

namespace lantern {

void M5ShowTop::Describe(Schema<M5ShowTop>& schema) {
    schema.Method("M5BtnTop2", &M5ShowTop::M5BtnTop2)
        .Method("M5BtnTop3", &M5ShowTop::M5BtnTop3)
        .Method("M5BtnTop5", &M5ShowTop::M5BtnTop5)
        .Method("M5BtnTop2042", &M5ShowTop::M5BtnTop2042)
        .Method("M5FirstOpenCoffin", &M5ShowTop::M5FirstOpenCoffin)
        .Method("M5FirstGetNeck", &M5ShowTop::M5FirstGetNeck)
        .Method("M5Chat45", &M5ShowTop::M5Chat45)
        .Method("PlayOpenBox", &M5ShowTop::PlayOpenBox);
}

void M5ShowTop::OnEnable() {
    PlaceScript::OnEnable();
    const bool leftWhileItOpened = Done("OnlyClickM5Tj") && !Done("45");
    if (leftWhileItOpened) StartRoutine(RemarkOnCoffin(0));
}

void M5ShowTop::M5Chat45() {
    // The order matters: FirstTime uses up its key, so it may be asked only when the taiji is set.
    if (Done("SetM5TaiJi") && FirstTime("OnlyClickM5Tj")) StartRoutine(OpenCoffin());
}

Routine M5ShowTop::OpenCoffin() {
    Sound(SoundName::TaijiRotation);
    co_await Seconds(5);
    Sound(SoundName::Openthecoffin);
    // The remark comes ten seconds after the tap: five for the rotation and five for the coffin.
    co_await RemarkOnCoffin(5);
}

Routine M5ShowTop::RemarkOnCoffin(double delay) {
    co_await Seconds(delay);
    Say("45");
}

}  // namespace lantern

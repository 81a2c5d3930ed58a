/*
 * Plays the sounds and remarks of the mission in answer to its events. The sound of the fire
 * depends on two keys and should loop while it is lit and not doused. The methods ask for these
 * keys each time and keep no copy, so the loop can be picked up again after the place is enabled
 * or the cliff is closed.
 */
#include "puzzles/missions/clearing.h"

#include "engine/scene/schema.h"

namespace lantern {
namespace {

// The keys' names mislead: "Wood" is the fire lit, and "Fire" the fire put out.
constexpr const char* kLit = "Wood";
constexpr const char* kDoused = "Fire";

}  // namespace

void M2ShowTop::Describe(Schema<M2ShowTop>& schema) {
    schema.Field("Stone", &M2ShowTop::Stone)
        .Method("BeginFire", &M2ShowTop::BeginFire)
        .Method("OutFire", &M2ShowTop::OutFire)
        .Method("BtnTop2024", &M2ShowTop::BtnTop2024)
        .Method("BtnTop2002", &M2ShowTop::BtnTop2002)
        .Method("M2BtnStone", &M2ShowTop::M2BtnStone)
        .Method("M2BtnCliff", &M2ShowTop::M2BtnCliff)
        .Method("BackFromCliff", &M2ShowTop::BackFromCliff)
        .Method("PutM5NecklaceSound", &M2ShowTop::PutM5NecklaceSound)
        .Method("GetOrgan1", &M2ShowTop::GetOrgan1)
        .Method("StopSound", &M2ShowTop::StopSound);
}

void M2ShowTop::OnEnable() {
    PlaceScript::OnEnable();
    // Three cases: not lit does nothing, lit alone starts the loop, and lit and doused calls
    // LetLoopEnd.
    if (Done(kLit)) Done(kDoused) ? LetLoopEnd() : StartLoop(SoundName::ignition);
}

void M2ShowTop::BeginFire() {
    // The key decides and not the call: unless the fire has been lit, there is neither sound nor
    // remark.
    if (!Done(kLit)) return;
    StartLoop(SoundName::ignition);
    Say("23");
}

void M2ShowTop::OutFire() {
    if (!Done(kDoused)) return;
    Sound(SoundName::putOutFire);
    LetLoopEnd();
    Say("43");
}

void M2ShowTop::M2BtnStone() {
    Caption("2033");
    SayOnce("22", "Chat22");
}

void M2ShowTop::M2BtnCliff() {
    StopLoop();
    StartRoutine(RemarkOnCliff());
}

Routine M2ShowTop::RemarkOnCliff() {
    // The loop has already stopped when this wait begins, so the remark follows a short silence.
    co_await Seconds(0.4);
    SayOnce("21", "Chat21");
}

void M2ShowTop::BackFromCliff() {
    if (!IsActiveAndEnabled()) return;  // leaving the mission closes the cliff too
    if (Done(kLit) && !Done(kDoused)) StartLoop(SoundName::ignition);
}

void M2ShowTop::PutM5NecklaceSound() {
    // Done is tested first, so calls made before the necklace is placed do not reach FirstTime and
    // cannot use up its one time.
    if (Done("PutM5Necklace") && FirstTime("OnlyClickM5NL")) Sound(SoundName::stoneMobile);
}

void M2ShowTop::GetOrgan1() {
    if (Done("GetM5Organ1")) Stone->Btn_Close();
}

void M2ShowTop::StopSound() {
    StopLoop();
    Music(SoundName::bgm);
}

}  // namespace lantern

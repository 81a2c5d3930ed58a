/*
 * Runs the river scene from saved progress keys. On entry the scripts read which steps are done
 * and restore the look, while handlers bound by name play captions, sounds and the talk on the far
 * bank. WoodenBridge gates the ghost, her music and the talk on return. The scripts that touch
 * ToM4 just switch its taps on, so their order does not matter.
 */
#include "puzzles/missions/river.h"

#include "engine/scene/schema.h"
#include "shell/windows/bag.h"

namespace lantern {

void M3ShowTop::Describe(Schema<M3ShowTop>& schema) {
    schema.Field("Ghost", &M3ShowTop::Ghost)
        .Field("ToM4", &M3ShowTop::ToM4)
        .Method("DrawM3Water", &M3ShowTop::DrawM3Water)
        .Method("FetchM3Water", &M3ShowTop::FetchM3Water)
        .Method("GetM2Board", &M3ShowTop::GetM2Board)
        .Method("M3BtnTop1", &M3ShowTop::M3BtnTop1)
        .Method("M3BtnTop2038", &M3ShowTop::M3BtnTop2038)
        .Method("M3BtnTop2040", &M3ShowTop::M3BtnTop2040)
        .Method("M3BtnTopDagger", &M3ShowTop::M3BtnTopDagger);
}

void M3ShowTop::OnEnable() {
    PlaceScript::OnEnable();
    if (Done("WoodenBridge")) {
        Ghost->SetActive(false);
        SetTaps({ToM4}, true);
    }
    // Turns holding the pipe into a progress key, which stays saved after the pipe has left the
    // bag.
    if (Bag()->hasItemByName("M3WaterPipe")) Save("GetM3WaterPipe");
}

void M3ShowTop::DrawM3Water() {
    if (!Done("PutM3WaterPipe")) return;
    Sound(SoundName::waterPumping);
    Say("46");
}

void M3ShowTop::M3BtnTopDagger() {
    if (!Done("LockM2Dagger")) Caption("2007");
}

void M3RiverSound::Describe(Schema<M3RiverSound>& schema) {
    schema.Method("PlayRiverMusic", &M3RiverSound::PlayRiverMusic)
        .Method("StopRiverMusic", &M3RiverSound::StopRiverMusic);
}

void M3RiverSound::OnDisable() {
    // StopLoop names no sound, so the flag keeps this script from ending a loop that it did not
    // start.
    if (m_Playing) StopRiverMusic();
}

void M3RiverSound::PlayRiverMusic() {
    m_Playing = true;
    StartLoop(SoundName::river);
}

void M3RiverSound::StopRiverMusic() {
    m_Playing = false;
    StopLoop();
}

void GoToM4Chat::Describe(Schema<GoToM4Chat>& schema) {
    schema.Field("Ghost", &GoToM4Chat::Ghost)
        .Field("ToM4", &GoToM4Chat::ToM4)
        .Method("PlayGhost", &GoToM4Chat::PlayGhost)
        .Method("GoM4Chat", &GoToM4Chat::GoM4Chat)
        .Method("StopSound", &GoToM4Chat::StopSound);
}

void GoToM4Chat::OnEnable() {
    if (Done("WoodenBridge")) StartRoutine(SpeakIfUnheard());
}

// For a player who left while she appeared.
Routine GoToM4Chat::SpeakIfUnheard() {
    // The talk starts a frame after enabling. No check is needed here, since GoM4Chat returns at
    // once when AlreadyChat5 is saved.
    co_await NextFrame();
    GoM4Chat();
}

void GoToM4Chat::PlayGhost() {
    if (!Done("WoodenBridge")) return;
    Music(SoundName::ghostAppearBgm);
    Sound(SoundName::ghostAppear);
    Ghost->GetNode().SetActive(true);
    Ghost->Play("Ghost");
}

void GoToM4Chat::GoM4Chat() {
    if (Done("AlreadyChat5")) return;
    // The key is saved by the follow-up, not up front as SayOnce would do, so a talk left before
    // that point is offered again on the next entry. The taps open without waiting for it.
    Say("5", [] { Save("AlreadyChat5"); });
    SetTaps({ToM4}, true);
}

void GoToM4Chat::StopSound() {
    if (Done("WoodenBridge")) Music(SoundName::bgm);
}

void ToM4Ray::Describe(Schema<ToM4Ray>& schema) {
    schema.Field("ToM4", &ToM4Ray::ToM4);
}

void ToM4Ray::Start() {
    if (Done("Putboard")) SetTaps({ToM4}, true);
}

}  // namespace lantern

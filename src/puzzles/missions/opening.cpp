/*
 * Carries the opening through drive, crash and waking, with a saved key closing each stage.
 * BeginGame::Start reads the keys and shows the first stage not yet finished. CarTurnedOver ends
 * the drive, CarIsOver ends the crash and enables the waking animator, and AfterCarOver::EyesEnd
 * hands control to the player. A stage that was broken off is played again from its beginning.
 */
#include "puzzles/missions/opening.h"

#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "shell/saves/game_data_manager.h"
#include "shell/windows/chat.h"

namespace lantern {

void BeginGame::Describe(Schema<BeginGame>& schema) {
    schema.Extends<TutorialScript>()
        .Field("LoopDrive", &BeginGame::LoopDrive)
        .Field("CarOver", &BeginGame::CarOver)
        .Field("BtnInCar", &BeginGame::BtnInCar)
        .Field("BtnTrunk", &BeginGame::BtnTrunk)
        .Field("bg1", &BeginGame::bg1)
        .Field("bg2", &BeginGame::bg2)
        .Field("FenceOut", &BeginGame::FenceOut)
        .Field("AfterCarOver", &BeginGame::AfterCarOver)
        .Field("Eyes", &BeginGame::Eyes)
        .Field("Mask", &BeginGame::Mask)
        .Method("CarTurnedOver", &BeginGame::CarTurnedOver)
        .Method("CharacterDust", &BeginGame::CharacterDust);
}

void BeginGame::Awake() {
    ShowInterface(false);
    // The waking must not run by itself; the stage that needs it enables the animator.
    AfterCarOver->SetEnabled(false);
}

void BeginGame::OnEnable() {
    if (GameDataManager::GetSetttingData("Mission0Finish", false)) Sound(SoundName::footSteps);
    if (Done("EyesEnd")) LetPlayerTap();
}

void BeginGame::Start() {
    // The setting is written right after the gift, so the two gold are given once and not at each
    // start.
    if (!GameDataManager::GetSetttingData("AddGold", false)) {
        GameDataManager::AddGold(2);
        GameDataManager::SaveSetting("AddGold", "1");
    }

    // The keys are tested in story order, so the first one missing decides. With LoopDriveEnd done
    // and CarMove not, the drive is skipped and the crash is shown.
    if (!Done("LoopDriveEnd")) {
        ShowDrive();
    } else if (!Done("CarMove")) {
        ShowCrash();
    } else if (!Done("EyesEnd")) {
        ShowRoadside();
        AfterCarOver->SetEnabled(true);
    } else {
        ShowRoadside();
        LoopDrive->SetEnabled(false);
        ShowInterface(true);
        Eyes->SetActive(false);
        LetPlayerTap();
        ResumeTutorial();
    }

    // Not a stage of its own: it is applied on top of whichever was chosen above, and swaps the
    // two backgrounds for the broken fence.
    if (!Done("BreakM1Fence")) return;
    bg1->SetEnabled(false);
    bg2->SetEnabled(false);
    Reveal({FenceOut});
    AfterCarOver->SetEnabled(false);
    Eyes->SetActive(false);
}

void BeginGame::ShowDrive() {
    Music(SoundName::dirveCar);
    StartRoutine(FirstDialogue());
    CarOver->Stop();
    LoopDrive->GetNode().SetActive(true);
    LoopDrive->Play("LoopDrive");
}

Routine BeginGame::FirstDialogue() {
    // The drive is seen for four seconds before anyone speaks.
    co_await Seconds(4);
    Window_Chat::GetWindow().SetLeftSpeakerEnabled(true);
    Say("1", [this] { CarTurnedOver("1"); });
}

void BeginGame::CarTurnedOver(const std::string&) {
    // Saved before the crash is shown, so a return during the crash does not repeat the drive and
    // its dialogue.
    Save("LoopDriveEnd");
    ShowCrash();
}

void BeginGame::ShowCrash() {
    Music(SoundName::brakeCar);
    CarOver->GetNode().SetActive(true);
    CarOver->Play("CarTurnedOver");
    LoopDrive->GetNode().SetActive(false);
}

void BeginGame::ShowRoadside() {
    Music(SoundName::bgm);
    LoopDrive->GetNode().SetActive(false);
    CarOver->GetNode().SetActive(false);
}

// Called from OnEnable too, so the buttons work again when the scene is enabled without a new
// Start.
void BeginGame::LetPlayerTap() {
    AfterCarOver->SetEnabled(false);
    SetTaps({Mask}, false);
    SetTaps({BtnInCar, BtnTrunk}, true);
}

void BeginGame::CharacterDust(const std::string&) {
    // The check keeps a guide that is already there from being started again.
    if (!HasGuide()) guide01();
}

void CarIsOver::Describe(Schema<CarIsOver>& schema) {
    schema.Field("LoopDrive", &CarIsOver::LoopDrive)
        .Field("CarOver", &CarIsOver::CarOver)
        .Field("AfterCarOver", &CarIsOver::AfterCarOver)
        .Method("OnComplete", &CarIsOver::OnComplete);
}

void CarIsOver::OnComplete() {
    Music(SoundName::bgm);
    LoopDrive->SetActive(false);
    CarOver->SetActive(false);
    Save("CarMove");
    AfterCarOver->SetEnabled(true);
}

void AfterCarOver::Describe(Schema<AfterCarOver>& schema) {
    schema.Extends<TutorialScript>()
        .Field("BtnInCar", &AfterCarOver::BtnInCar)
        .Field("BtnTrunk", &AfterCarOver::BtnTrunk)
        .Method("EyesEnd", &AfterCarOver::EyesEnd)
        .Method("CharacterDust", &AfterCarOver::CharacterDust);
}

void AfterCarOver::EyesEnd() {
    Say("2", [this] { CharacterDust("2"); });
    ShowInterface(true);
    for (const char* name : {"Eye", "FirstMask"}) {
        // The covers are looked up by name in the whole scene, and one that is not found is passed
        // over.
        if (Node* cover = Scene::Instance().Find(name)) cover->SetActive(false);
    }
    SetTaps({BtnInCar, BtnTrunk}, true);
    Save("EyesEnd");
}

void AfterCarOver::CharacterDust(const std::string&) {
    if (!HasGuide()) guide01();
    Chat()->HideDust();
}

}  // namespace lantern

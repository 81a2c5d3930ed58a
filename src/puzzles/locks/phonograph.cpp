/*
 * Takes presses of two buttons as a code and turns a dial by a quarter with each, whether or not
 * the press fits. Btn_Click turns the dial, plays a sound and then hands the number to EnterCode;
 * a right code ends in Solve, which frees the petal and saves. OnEnable rebuilds that end state
 * from the save without animation, so the two must change together.
 */
#include "puzzles/locks/phonograph.h"

#include "engine/scene/schema.h"
#include "engine/tween/node_tweens.h"
#include "puzzles/locks/code_entry.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/extension.h"
#include "shell/ui/sound_manager.h"
#include "shell/windows/bag.h"

namespace lantern {
namespace {

constexpr const char* kSolvedKey = "PhonographGame";
constexpr int kRightButton = 1;
constexpr float kTurnSeconds = 0.5f;

// The dial's angle on reaching each quarter from either side.
constexpr std::array<float, 4> kAfterRightTurn{-360, -90, -179, -270};
// After a right turn from the start the dial is at quarter 1 and -90; a left turn back aims at
// 360, the same direction as 0.
constexpr std::array<float, 4> kAfterLeftTurn{360, 270, 180, 90};

}  // namespace

void M5PhonographGame::Describe(Schema<M5PhonographGame>& schema) {
    schema.Field("RotatetEffect", &M5PhonographGame::RotatetEffect)
        .Field("RotateOrgan", &M5PhonographGame::RotateOrgan)
        .Field("TruePos", &M5PhonographGame::TruePos)
        .Field("right", &M5PhonographGame::right)
        .Field("left", &M5PhonographGame::left)
        .Field("m_Key", &M5PhonographGame::m_Key)
        .Method("Btn_Click", &M5PhonographGame::Btn_Click);
}

void M5PhonographGame::OnEnable() {
    const bool taken = GameDataManager::GetOpreationData("GetM5Organ4");
    if (taken) RotateOrgan->SetRaycastTarget(false);
    if (!GameDataManager::GetOpreationData(kSolvedKey)) return;
    Extension::InVisiable(*right, false);
    Extension::InVisiable(*left, false);
    RotateOrgan->GetNode().SetRotation(TruePos.z);
    RotateOrgan->SetRaycastTarget(!taken);
}

void M5PhonographGame::Btn_Click(int index) {
    // The buttons may still be fading after Solve, and a press then must not turn the dial.
    if (GameDataManager::GetOpreationData(kSolvedKey)) return;
    index == kRightButton ? Rotateright() : Rotateleft();
    SoundManager::Instance().PlayEffect(index == kRightButton ? SoundName::phonographLeft : SoundName::phonographRight);
    const CodeVerdict verdict = EnterCode(m_MyKey, index, m_Key);
    if (verdict == CodeVerdict::Wrong) FlashRefusal({right, left});
    if (verdict == CodeVerdict::Right) Solve();
}

void M5PhonographGame::Rotateright() {
    m_Quarter = (m_Quarter + 1) % 4;
    TurnDial(kAfterRightTurn[m_Quarter]);
}

void M5PhonographGame::Rotateleft() {
    // Three quarters on is one back: from 0 this gives 3, where subtracting 1 would give a
    // negative index.
    m_Quarter = (m_Quarter + 3) % 4;
    TurnDial(kAfterLeftTurn[m_Quarter]);
}

void M5PhonographGame::TurnDial(float degrees) {
    // The targets are absolute angles, so a turn can be dropped halfway without the dial losing
    // its place.
    KillTweens(*RotatetEffect);
    TweenRotation(*RotatetEffect, degrees, kTurnSeconds);
}

void M5PhonographGame::Solve() {
    Extension::Hide(*right, false);
    Extension::Hide(*left, false);
    TweenRotation(RotateOrgan->GetNode(), TruePos.z, kTurnSeconds);
    RotateOrgan->SetRaycastTarget(true);
    Bag()->DeleteItem("M2Script");
    GameDataManager::SaveOperationData(kSolvedKey);
}

}  // namespace lantern

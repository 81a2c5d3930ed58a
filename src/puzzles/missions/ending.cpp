/*
 * Plays the ending as a chain in which each step starts the next from a completion callback.
 * GameEnd speaks, BackDriveCar starts the drive and OnComplete follows it; Drive then darkens the
 * picture and speaks again, and playText types the closing words and brings up the last buttons.
 * Saved keys hold the progress, and HasGaveWater is the one that decides whether GameEnd may start
 * the chain.
 */
#include "puzzles/missions/ending.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphic_tweens.h"
#include "platform/device.h"
#include "sdk/app_const.h"
#include "shell/game_manager.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/extension.h"
#include "shell/ui/language_manager.h"
#include "shell/windows/chat.h"

namespace lantern {

void Dialogue::Describe(Schema<Dialogue>& schema) {
    schema.Field("FirstHeroine", &Dialogue::FirstHeroine)
        .Field("Women", &Dialogue::Women)
        .Field("Sleep", &Dialogue::Sleep)
        .Field("BackStart", &Dialogue::BackStart)
        .Field("more", &Dialogue::more)
        .Field("like", &Dialogue::like)
        .Field("DriveCar", &Dialogue::DriveCar)
        .Field("DoBlack", &Dialogue::DoBlack)
        .Field("m_Text", &Dialogue::m_Text)
        .Field("m_OnClosingWords", &Dialogue::m_OnClosingWords)
        .Method("FirstClickHeroine", &Dialogue::FirstClickHeroine)
        .Method("HasGiveWater", &Dialogue::HasGiveWater)
        .Method("GameEnd", &Dialogue::GameEnd)
        .Method("BackDriveCar", &Dialogue::BackDriveCar)
        .Method("OnComplete", &Dialogue::OnComplete)
        .Method("Drive", &Dialogue::Drive)
        .Method("playText", &Dialogue::playText)
        .Method("BtnBackStart", &Dialogue::BtnBackStart)
        .Method("Like", &Dialogue::Like)
        .Method("MoreGame", &Dialogue::MoreGame);
}

void Dialogue::OnEnable() {
    PlaceScript::OnEnable();
    if (Done("FirstClickHeroine")) SetTaps({FirstHeroine}, false);
    if (!Done("HasGaveWater")) return;
    SetTaps({Women}, false);
    Conceal({Women, Sleep});
}

// The cup may have been spent just before a quit, with Mei still sitting up.
void Dialogue::Start() {
    if (!Done("HasGaveWater")) HasGiveWater();
}

void Dialogue::FirstClickHeroine() {
    SetTaps({FirstHeroine}, false);
    SayOnce("16", "FirstClickHeroine");
}

void Dialogue::HasGiveWater() {
    if (!Done("Rouse")) return;
    Say("15");
    Extension::Hide(*Women, false);
    Extension::Hide(*Sleep);
    Save("HasGaveWater");
}

void Dialogue::GameEnd() {
    if (!Done("HasGaveWater")) return Say("17");
    Say("18", [this] { BackDriveCar("18"); });
}

// The paragraph is not used; the parameter lets the callers pass the id of the line just spoken.
void Dialogue::BackDriveCar(const std::string&) {
    ShowInterface(false);
    Music(SoundName::dirveCar);
    DriveCar->SetActive(true);
    DoBlack->PlayForward();
    Save("GameOver");
}

void Dialogue::OnComplete() {
    Say("20", [this] { Drive("20"); });
}

void Dialogue::Drive(const std::string&) {
    TweenAlpha(*Ref(DoBlack->GetComponent<Image>()), 1, 1).OnComplete(*this, [this] {
        Window_Chat::GetWindow().SetLeftSpeakerEnabled(false);
        Say("49", [this] { playText("49"); });
    });
}

void Dialogue::playText(const std::string&) {
    Chat()->SetLeftSpeakerEnabled(true);
    Music(SoundName::bgm);
    Sound(SoundName::lastroom);
    const std::string closingWords = LanguageManager::Instance().GetText("2051");
    m_Text->SetEnabled(true);
    m_Text->SetText(closingWords);
    m_OnClosingWords.Invoke();
    Save("M9OutDoor");
    GameDataManager::SetHasEndGame(true);
    // The words are already set in full before the event is invoked, and the tween then types the
    // same string. The buttons wait for its end, so they cannot be seen while the text is still
    // being written.
    TweenText(*m_Text, closingWords, 2).OnComplete(*this, [this] {
        for (const auto& button : {BackStart, more, like}) Extension::Show(*button, true);
    });
}

void Dialogue::BtnBackStart() {
    Sound(SoundName::button);
    GameManager::Instance().BackToStart();
}

void Dialogue::Like() {
    Sound(SoundName::button);
    OpenURL(AppConst::LikeUrl());
}

void Dialogue::MoreGame() {
    Sound(SoundName::button);
    OpenURL(AppConst::MoreGameUrl());
}

}  // namespace lantern

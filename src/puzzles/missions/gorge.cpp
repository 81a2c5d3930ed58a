/*
 * Runs two scenes that can be left and taken up again. M6Chat goes from dialogue to fade to a
 * finished state, with a saved key after each step, and OnEnable picks the stage from those keys.
 * BridgeAnim shows its pictures from a coroutine, speaks, and then moves the game on; it keeps
 * both a member flag and a saved key to know that the fall must be shown again.
 */
#include "puzzles/missions/gorge.h"

#include "engine/scene/schema.h"
#include "shell/game_manager.h"
#include "shell/saves/game_data_manager.h"

namespace lantern {

void M6Chat::Describe(Schema<M6Chat>& schema) {
    schema.Field("BlackMask", &M6Chat::BlackMask)
        .Field("Ghost", &M6Chat::Ghost)
        .Method("M6ChatComplete", &M6Chat::M6ChatComplete)
        .Method("OnComplete", &M6Chat::OnComplete)
        .Method("FallenWood", &M6Chat::FallenWood)
        .Method("M6FirstMap", &M6Chat::M6FirstMap)
        .Method("OpenMapSound", &M6Chat::OpenMapSound)
        .Method("StopSound", &M6Chat::StopSound);
}

void M6Chat::OnEnable() {
    PlaceScript::OnEnable();
    // The latest stage is tested first, because its key is saved while Mission6Chat stays done
    // too. With only Mission6Chat done, the fade is repeated without the dialogue.
    if (Done("GhostHasPlay")) {
        Music(SoundName::bgm);
        BlackMask->SetEnabled(false);
        Conceal({Ghost});
    } else if (Done("Mission6Chat")) {
        FadeGhost();
    } else {
        if (!Done("FirstToM6")) Save("FirstToM6");
        Music(SoundName::ghostAppearBgm);
        Say("11", [this] { M6ChatComplete(); });
    }
}

void M6Chat::M6ChatComplete() {
    FadeGhost();
    Save("Mission6Chat");
}

void M6Chat::FadeGhost() {
    Sound(SoundName::ghostAppear);
    BlackMask->SetEnabled(true);
}

void M6Chat::OnComplete() {
    BlackMask->SetEnabled(false);
    Save("GhostHasPlay");
}

void M6Chat::FallenWood() {
    if (!Done("FallenWood")) return;
    Sound(SoundName::knockOnWood);
    Say("37");
}

void BridgeAnim::Describe(Schema<BridgeAnim>& schema) {
    schema.Field("Panel", &BridgeAnim::Panel)
        .Field("image1", &BridgeAnim::image1)
        .Field("image2", &BridgeAnim::image2)
        .Field("image21", &BridgeAnim::image21)
        .Field("image3", &BridgeAnim::image3)
        .Field("image31", &BridgeAnim::image31)
        .Field("image32", &BridgeAnim::image32)
        .Field("image4", &BridgeAnim::image4)
        .Field("image41", &BridgeAnim::image41)
        .Field("image42", &BridgeAnim::image42)
        .Field("image43", &BridgeAnim::image43)
        .Field("shake", &BridgeAnim::shake)
        .Field("main", &BridgeAnim::main)
        .Field("bridge", &BridgeAnim::bridge)
        .Method("PlayBridgeAnim", &BridgeAnim::PlayBridgeAnim)
        .Method("M6BtnTop", &BridgeAnim::M6BtnTop)
        .Method("GoToNext", &BridgeAnim::GoToNext);
}

void BridgeAnim::OnEnable() {
    // m_Begun covers a fall broken off before the key was saved.
    if (m_Begun || Done("BrokenBridage")) PlayBridgeAnim();
}

void BridgeAnim::PlayBridgeAnim() {
    m_Begun = true;
    Panel->SetActive(true);
    // A second call during the fall must not start another coroutine, as the two would hide and
    // reveal each other's pictures.
    if (!m_Collapse.IsRunning()) m_Collapse = StartRoutine(Collapse());
}

Routine BridgeAnim::Collapse() {
    shake->PlayForward();
    main->PlayForward();
    // This source is played directly and not through Sound, so the player's sound setting is
    // checked here.
    if (GameDataManager::IsOpenSound()) bridge->Play();
    Conceal({image1});
    Reveal({image2, image21});
    co_await Seconds(1);
    Conceal({image2, image21});
    Reveal({image3, image31, image32});
    co_await Seconds(1);
    Conceal({image3, image31, image32});
    Reveal({image4, image41, image42, image43});
    co_await Seconds(1);
    Conceal({image4, image41, image42, image43});
    co_await Seconds(1);
    Say("12", [this] { GoToNext("12"); });
    Save("BrokenBridage");
}

void BridgeAnim::GoToNext(const std::string&) {
    // Cleared before moving on, so that from here on only the saved key can bring the fall back.
    m_Begun = false;
    GameManager::Instance().GoTo(6, true);
}

}  // namespace lantern

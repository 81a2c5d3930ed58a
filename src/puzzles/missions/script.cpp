/*
 * Gives the scene scripts a small vocabulary over the shell's managers, for progress, captions,
 * talks, sounds and images. Progress is read and written by key through GameDataManager, and the
 * conditional helpers are built on that: FirstTime carries SayOnce, and Done carries SoundIfDone.
 */
#include "puzzles/missions/script.h"

#include "engine/application.h"
#include "engine/ui/graphic_tweens.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/extension.h"
#include "shell/ui/sound_manager.h"
#include "shell/ui/ui_root.h"
#include "shell/windows/bag.h"
#include "shell/windows/bar.h"
#include "shell/windows/chat.h"

namespace lantern {

bool SceneScript::Done(const std::string& key) {
    return GameDataManager::GetOpreationData(key);
}

void SceneScript::Save(const std::string& key) {
    GameDataManager::SaveOperationData(key);
}

bool SceneScript::FirstTime(const std::string& key) {
    if (Done(key)) return false;
    Save(key);
    return true;
}

void SceneScript::Caption(const std::string& textId) {
    UIRoot::Instance().ShowTop(textId);
}

void SceneScript::Say(const std::string& paragraph, Action followUp) const {
    // An empty follow-up stays an empty action, as wrapping it would turn it into one that looks
    // callable.
    PlayDialogue(paragraph, followUp ? Action(Guarded(*this, std::move(followUp))) : Action());
}

void SceneScript::SayOnce(const std::string& paragraph, const std::string& key, Action followUp) const {
    // The key is saved before the talk starts. A later call with the same key drops both the talk
    // and its follow-up.
    if (FirstTime(key)) Say(paragraph, std::move(followUp));
}

void SceneScript::Sound(SoundName name) {
    SoundManager::Instance().PlayEffect(name);
}

void SceneScript::SoundIfDone(const std::string& key, SoundName name) {
    if (Done(key)) Sound(name);
}

void SceneScript::Music(SoundName name) {
    SoundManager::Instance().PlayBGM(name);
}

void SceneScript::StartLoop(SoundName name) {
    SoundManager::Instance().StartLoop(name);
}

// Scripts end their loops as they are disabled, which also happens while the sound manager is being torn down.
void SceneScript::StopLoop() {
    if (App().IsRunning()) SoundManager::Instance().StopLoop();
}

void SceneScript::LetLoopEnd() {
    if (App().IsRunning()) SoundManager::Instance().SetEffectLoop(false);
}

void SceneScript::Reveal(Images images) {
    for (const auto& image : images) Extension::Visiable(*image);
}

void SceneScript::Conceal(Images images) {
    for (const auto& image : images) Extension::InVisiable(*image);
}

void SceneScript::SetTaps(Images images, bool on) {
    for (const auto& image : images) image->SetRaycastTarget(on);
}

Tween SceneScript::Blink(Image& image, float seconds, int loops) {
    // Running tweens are finished first, so the blink starts from a settled alpha and does not
    // return to a half-faded one.
    CompleteTweens(image);
    // An even count ends on the alpha it began with, an odd one on 0: two loops go out and in,
    // three go out, in and out.
    return TweenAlpha(image, 0, seconds).SetLoops(loops, LoopType::Yoyo);
}

void SceneScript::ShowInterface(bool shown) {
    Bag()->GetNode().SetActive(shown);
    Bar()->GetNode().SetActive(shown);
}

}  // namespace lantern

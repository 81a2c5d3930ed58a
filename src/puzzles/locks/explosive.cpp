/*
 * Runs a blast hole that is filled with powders and lit with a match. Each tap acts on the item
 * selected in the bag: a powder adds its digit to m_MyKey and a tinted layer to the hole, and the
 * match compares those digits with the recipe. A right mix saves the solved key and opens the
 * tunnel, while a wrong one plays a dialogue whose end empties the hole. On later visits
 * ShowSavedState rebuilds the opened view from the saved key.
 */
#include "puzzles/locks/explosive.h"

#include "engine/animation/tween_animation.h"
#include "engine/scene/schema.h"
#include "engine/tween/node_tweens.h"
#include "puzzles/progress.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/extension.h"
#include "shell/ui/sound_manager.h"
#include "shell/windows/bag.h"
#include "shell/windows/chat.h"

namespace lantern {
namespace {

constexpr const char* kSolvedKey = "Ignite";
// A powder's place here is also its digit in the recipe and its index in kPowderColours and
// m_SetSprites, so all of them must keep the same order.
constexpr std::array kPowders{"M7Sulphur", "M7Sltpeter", "M7Charcoal"};
constexpr Vec2 kMeasurePosition{15, -55};
// The layers' tints, so that what went in, and in what order, can be read in the hole.
constexpr std::array<Color, 3> kPowderColours{
    {{0.93f, 0.78f, 0.28f, 1}, {0.95f, 0.93f, 0.88f, 1}, {0.2f, 0.18f, 0.17f, 1}}};

}  // namespace

void M7MakeExplosive::Describe(Schema<M7MakeExplosive>& schema) {
    schema.Extends<PopBase>()
        .Field("m_SetIcon", &M7MakeExplosive::m_SetIcon)
        .Field("SetIconImage", &M7MakeExplosive::SetIconImage)
        .Field("m_SetSprites", &M7MakeExplosive::m_SetSprites)
        .Field("m_Layers", &M7MakeExplosive::m_Layers)
        .Field("m_Key", &M7MakeExplosive::m_Key)
        .Field("m_FailedTopTextId", &M7MakeExplosive::m_FailedTopTextId, "text")
        .Field("m_Ignite", &M7MakeExplosive::m_Ignite)
        .Field("m_Dark", &M7MakeExplosive::m_Dark)
        .Field("M7BtnTop3", &M7MakeExplosive::M7BtnTop3)
        .Field("BtnStone3", &M7MakeExplosive::BtnStone3)
        .Field("OpenBourock", &M7MakeExplosive::OpenBourock)
        .Field("BrokenStone", &M7MakeExplosive::BrokenStone)
        .Field("smoke", &M7MakeExplosive::smoke)
        .Field("shake", &M7MakeExplosive::shake)
        .Method("Btn_SetProp", &M7MakeExplosive::Btn_SetProp)
        .Method("OnComplete", &M7MakeExplosive::OnComplete);
}

// Measures are not judged as they go in; a wrong one comes to light only when the match is used.
// Anything else in hand, or nothing, brings up the caption.
void M7MakeExplosive::Btn_SetProp() {
    for (std::size_t powder = 0; powder < kPowders.size(); ++powder) {
        if (Bag()->IsSelect(kPowders[powder])) return AddMeasure(powder);
    }
    if (!Bag()->IsSelect("M3Match"))
        ShowCaption(m_FailedTopTextId);
    else if (m_MyKey == m_Key)
        Explode();
    else
        Fizzle();
}

void M7MakeExplosive::ChatEnd(const std::string&) {
    Extension::Hide(*m_Dark);
    EmptyHole(true);
    m_SetIcon->SetRaycastTarget(true);
    // The digits must go along with the layers, or the next mix would be added to the failed one.
    m_MyKey.clear();
}

void M7MakeExplosive::OnComplete() {
    Extension::Hide(*smoke);
}

// Runs from both Init and Awake, so it may only set final states that can be set twice, and it
// does nothing until the hole has been blown.
void M7MakeExplosive::ShowSavedState() {
    if (!GameDataManager::GetOpreationData(kSolvedKey)) return;
    OpenTunnel();
    EmptyHole(false);
    Extension::Visiable(*OpenBourock);
    Extension::InVisiable(*m_Ignite);
}

void M7MakeExplosive::AddMeasure(std::size_t powder) {
    Node& measure = SetIconImage->GetNode();
    // A quick second tap can come while the last measure is still moving. Its tweens are finished
    // first, so that they do not go on working on the picture that is reset below.
    CompleteTweens(*SetIconImage);
    CompleteTweens(measure);
    measure.SetAnchoredPosition(kMeasurePosition);
    SetIconImage->SetColor(kWhite);
    SetIconImage->SetSprite(m_SetSprites[powder]);
    SetIconImage->SetNativeSize();
    Extension::Hide(*SetIconImage);
    Tween::Sequence(measure).Append(TweenRotation(measure, 12, 1)).Append(TweenRotation(measure, 0, 0.01f));
    SoundManager::Instance().PlayEffect(SoundName::Put);
    m_MyKey += std::to_string(powder);
    // The third measure takes layer 2. One past the last layer, or one whose layer is left unset,
    // still counts towards the recipe but is not drawn.
    if (m_MyKey.size() > m_Layers.size() || !m_Layers[m_MyKey.size() - 1]) return;
    Image& layer = *m_Layers[m_MyKey.size() - 1];
    // Tinted while fully transparent, so the colour does not flash up before the layer is shown.
    layer.SetColor(kPowderColours[powder].WithAlpha(0));
    Extension::Show(layer);
}

void M7MakeExplosive::EmptyHole(bool fade) {
    for (const Ref<Image>& layer : m_Layers) {
        if (!layer) continue;
        if (fade) {
            Extension::Hide(*layer);
        } else {
            Extension::InVisiable(*layer);
        }
    }
}

void M7MakeExplosive::Explode() {
    // Saved before the powders go, so that an interruption cannot leave the player with neither.
    GameDataManager::SaveOperationData(kSolvedKey);
    TakeItems({kPowders.begin(), kPowders.end()});
    Bag()->DeleteItem("M7Scrip");
    OpenTunnel();
    EmptyHole(true);
    Extension::Hide(*m_Ignite);
    Extension::Show(*OpenBourock);
    Extension::Show(*smoke);
    SoundManager::Instance().PlayEffect(SoundName::explosion);
    shake->PlayForward();
}

// No powder is taken from the bag here, so the player can try again as often as needed.
void M7MakeExplosive::Fizzle() {
    SoundManager::Instance().PlayEffect(SoundName::Amatch);
    Extension::Show(*m_Dark);
    Window_Chat::GetWindow().StartChat("19", Guarded(*this, [this](const std::string& id) { ChatEnd(id); }), true);
}

// Holds what the blast and the restored view have in common. The taps pass from the hole and the
// whole boulder to the way into the tunnel.
void M7MakeExplosive::OpenTunnel() {
    m_SetIcon->SetRaycastTarget(false);
    M7BtnTop3->SetRaycastTarget(false);
    BtnStone3->SetRaycastTarget(true);
    Extension::Visiable(*BrokenStone);
}

}  // namespace lantern

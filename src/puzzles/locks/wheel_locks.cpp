/*
 * Moves a wheel on by one position per tap and opens the lock when the positions equal m_Key.
 * Btn_TriggerClick advances the number in m_MyKey, has ShowPosition draw it and, on a match,
 * passes the resulting tween to OnAnswerMet. The kinds differ mainly in how they draw and in
 * whether they wait for that last move. ShowSolved goes through the same ShowPosition to jump to
 * the answer.
 */
#include "puzzles/locks/wheel_locks.h"

#include "engine/scene/schema.h"
#include "engine/tween/node_tweens.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/extension.h"
#include "shell/ui/sound_manager.h"

namespace lantern {
namespace {

constexpr float kStepSeconds = 0.1f;

}  // namespace

void WheelLock::Describe(Schema<WheelLock>& schema) {
    schema.Extends<LockBase>().Field("m_Key", &WheelLock::m_Key);
}

void WheelLock::Init(const std::vector<std::string>& parameters) {
    // New entries start at 0, but positions that a template has put in m_MyKey are kept. This
    // comes before the base Init because ShowSolved goes by the list's size.
    m_MyKey.resize(m_Triggers.size());
    LockBase::Init(parameters);
}

void WheelLock::Btn_TriggerClick(int index) {
    // With 10 positions, 9 goes on to 0.
    m_MyKey[index] = (m_MyKey[index] + 1) % PositionCount(index);
    const Tween move = ShowPosition(index, 1);
    // Compares the whole lists, so m_Key must have exactly one entry for each trigger.
    if (m_MyKey == m_Key) OnAnswerMet(move);
}

void WheelLock::ShowSolved() {
    for (int wheel = 0; wheel < std::ssize(m_MyKey); ++wheel) {
        const int from = std::exchange(m_MyKey[wheel], m_Key.at(wheel));
        // The difference matters to a kind that turns by steps: going from 5 to 2 passes -3.
        // Complete ends the move at once, and is also called on the empty Tween of kinds that do
        // not animate.
        ShowPosition(wheel, m_MyKey[wheel] - from).Complete();
    }
}

void LockTextBase::Describe(Schema<LockTextBase>& schema) {
    schema.Extends<WheelLock>().Field("m_Texts", &LockTextBase::m_Texts).Field("m_MaxKey", &LockTextBase::m_MaxKey);
}

Tween LockTextBase::ShowPosition(int wheel, int) {
    m_Texts.at(wheel)->SetText(std::to_string(m_MyKey[wheel]));
    return {};
}

void LockSliderText::Describe(Schema<LockSliderText>& schema) {
    schema.Extends<WheelLock>()
        .Field("m_ContentTrans", &LockSliderText::m_ContentTrans)
        .Field("m_MaxKey", &LockSliderText::m_MaxKey)
        .Field("m_ItemSpace", &LockSliderText::m_ItemSpace);
}

Tween LockSliderText::ShowPosition(int wheel, int) {
    Node& strip = *m_ContentTrans.at(wheel);
    KillTweens(strip);
    // Measured from 0 and not from the last position, so killing a move leaves no error: with a
    // spacing of 60, position 3 is at 180.
    return TweenAnchoredY(strip, m_ItemSpace * static_cast<float>(m_MyKey[wheel]), kStepSeconds);
}

void LockSliderText::OnAnswerMet(const Tween& lastMove) {
    BeginOpening();
    // Waits for the strip to arrive, so that the answer is seen before the lock opens.
    lastMove.OnComplete(*this, [this] { LockOpen(); });
}

void LockSilderSound::OnOpened() {
    SoundManager::Instance().PlayEffect(SoundName::Lock);
}

void LockSpriteBase::Describe(Schema<LockSpriteBase>& schema) {
    schema.Extends<WheelLock>().Field("m_Sprites", &LockSpriteBase::m_Sprites);
}

Tween LockSpriteBase::ShowPosition(int wheel, int) {
    m_Triggers[wheel]->SetSprite(m_Sprites.at(m_MyKey[wheel]));
    return {};
}

void LockSpriteBase::OnOpened() {
    SoundManager::Instance().PlayEffect(SoundName::gear);
    ShowSolved();
    for (const char* key : {"M7FirstOpenStone1", "GearGame"}) {
        if (!GameDataManager::GetOpreationData(key)) GameDataManager::SaveOperationData(key);
    }
}

void SelfSprite::Describe(Schema<SelfSprite>& schema) {
    schema.Field("m_Sprites", &SelfSprite::m_Sprites);
}

void LockSelfSpriteBase::Describe(Schema<LockSelfSpriteBase>& schema) {
    schema.Extends<WheelLock>()
        .Field("m_SelfSprites", &LockSelfSpriteBase::m_SelfSprites)
        .Field("m_MyKey", &LockSelfSpriteBase::m_MyKey);
}

void LockSelfSpriteBase::CloseInit() {
    // The wheels may start elsewhere than at 0, as m_MyKey can be set in the template here.
    for (int wheel = 0; wheel < std::ssize(m_MyKey); ++wheel) ShowPosition(wheel, 0);
    WheelLock::CloseInit();
}

Tween LockSelfSpriteBase::ShowPosition(int wheel, int) {
    m_Triggers[wheel]->SetSprite(m_SelfSprites.at(wheel).m_Sprites.at(m_MyKey[wheel]));
    return {};
}

void LockRotateBase::Describe(Schema<LockRotateBase>& schema) {
    schema.Extends<WheelLock>().Field("m_MaxKey", &LockRotateBase::m_MaxKey);
}

Tween LockRotateBase::ShowPosition(int wheel, int steps) {
    Node& dial = m_Triggers[wheel]->GetNode();
    CompleteTweens(dial);  // or a quick second tap would count from between two positions
    // With 8 positions a step is -45. It is kept in whole degrees, so m_MaxKey must divide 360 for
    // the dial to come round exactly.
    const int stepDegrees = -360 / m_MaxKey;
    return TweenRotation(dial, static_cast<float>(stepDegrees * steps), kStepSeconds, Turn::By);
}

void M5Rotate::Describe(Schema<M5Rotate>& schema) {
    schema.Extends<LockRotateBase>().Field("LightImage", &M5Rotate::LightImage);
}

void M5Rotate::Btn_TriggerClick(int index) {
    SoundManager::Instance().PlayEffect(SoundName::Rotatingdisk);
    LockRotateBase::Btn_TriggerClick(index);
}

void M5Rotate::OnAnswerMet(const Tween& lastMove) {
    BeginOpening();
    SoundManager::Instance().PlayEffect(SoundName::Lock);
    // The opening waits for the lamp shown last or, with no lamps, for the dial's own move.
    Tween last = lastMove;
    for (const Ref<Image>& lamp : LightImage) last = Extension::Show(*lamp);
    last.OnComplete(*this, [this] { LockOpen(); });
}

void M5Rotate::ShowSolved() {
    LockRotateBase::ShowSolved();
    for (const Ref<Image>& lamp : LightImage) Extension::Visiable(*lamp);
}

void LockMoveBase::Describe(Schema<LockMoveBase>& schema) {
    schema.Extends<WheelLock>()
        .Field("m_MoveTrans", &LockMoveBase::m_MoveTrans)
        .Field("m_MaxKey", &LockMoveBase::m_MaxKey)
        .Field("m_Distance", &LockMoveBase::m_Distance);
}

void LockMoveBase::Init(const std::vector<std::string>& parameters) {
    // Recorded before the base Init and before any slider moves, since ShowPosition adds its
    // offsets to these rest positions.
    for (const Ref<Node>& slider : m_MoveTrans) m_RegionPos.push_back(slider->AnchoredPosition());
    WheelLock::Init(parameters);
}

Tween LockMoveBase::ShowPosition(int wheel, int) {
    Node& slider = *m_MoveTrans.at(wheel);
    KillTweens(slider);
    // With a rest position of x 40 and a distance of 25, position 2 lies at 90, wherever the last
    // move was cut short.
    return TweenAnchoredPosition(slider, m_RegionPos[wheel] + m_Distance * static_cast<float>(m_MyKey[wheel]),
                                 kStepSeconds);
}

}  // namespace lantern

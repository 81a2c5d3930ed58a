/*
 * Plays one sound, either in answer to the pointer or, through a routine, once a progress key is
 * done.
 */
#include "shell/ui/sound_effect.h"

#include "engine/scene/schema.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/sound_manager.h"
#include "shell/windows/bag.h"

namespace lantern {

void SoundEffect::Describe(Schema<SoundEffect>& schema) {
    schema.Field("m_Sound", &SoundEffect::m_Sound)
        .Field("m_WhenDone", &SoundEffect::m_WhenDone)
        .Field("m_WhileHolding", &SoundEffect::m_WhileHolding, "item");
}

void SoundEffect::OnEnable() {
    // A key that is already done starts no routine, so reopening the node later doesn't repeat the
    // sound.
    if (!m_WhenDone.empty() && !GameDataManager::GetOpreationData(m_WhenDone)) StartRoutine(PlayWhenDone());
}

void SoundEffect::OnPointerClick(const PointerEvent&) {
    // A tap can bring both a release and a click. Each node answers just one of them, so the sound
    // isn't doubled.
    if (!IsDraggable()) AnswerPointer();
}

void SoundEffect::OnPointerUp(const PointerEvent&) {
    if (IsDraggable()) AnswerPointer();
}

bool SoundEffect::IsDraggable() const {
    return !HandlersOn<DragHandler>(GetNode()).empty();
}

void SoundEffect::AnswerPointer() const {
    // A node with a key stays silent here, because PlayWhenDone makes its sound.
    if (m_WhenDone.empty() && (m_WhileHolding.empty() || Bag()->IsSelect(m_WhileHolding)))
        SoundManager::Instance().PlayEffect(m_Sound);
}

Routine SoundEffect::PlayWhenDone() {
    co_await Until([this] { return GameDataManager::GetOpreationData(m_WhenDone); });
    SoundManager::Instance().PlayEffect(m_Sound);
}

}  // namespace lantern

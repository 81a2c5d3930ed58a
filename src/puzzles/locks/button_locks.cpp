/*
 * Two locks made of numbered triggers: one compares the taps, in order, with a code, the other
 * compares the chosen tiles with a key, and each opens on a match.
 */
#include "puzzles/locks/button_locks.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "puzzles/locks/code_entry.h"
#include "shell/ui/sound_manager.h"

namespace lantern {

void LockClickBase::Describe(Schema<LockClickBase>& schema) {
    schema.Extends<LockBase>().Field("m_Key", &LockClickBase::m_Key);
}

void LockClickBase::Btn_TriggerClick(int index) {
    const CodeVerdict verdict = EnterCode(m_MyKey, index, m_Key);
    if (verdict == CodeVerdict::Wrong) FlashRefusal(m_Triggers);
    if (verdict != CodeVerdict::Right) return;
    LockOpen();
    SoundManager::Instance().PlayEffect(SoundName::gear);
}

void LockSelectBase::Describe(Schema<LockSelectBase>& schema) {
    schema.Extends<LockBase>().Field("m_Key", &LockSelectBase::m_Key);
}

void LockSelectBase::Btn_TriggerClick(int index) {
    // Nothing erased means that the tile was not yet chosen, so this tap selects it.
    const bool selecting = std::erase(m_MyKey, index) == 0;
    if (selecting) m_MyKey.push_back(index);
    m_Triggers[index]->SetColor(selecting ? kGrey : kWhite);
    // Order does not count: with a key of 2 and 5, tapping 5 and then 2 opens the lock.
    if (std::ranges::is_permutation(m_MyKey, m_Key)) LockOpen();
}

void LockSelectBase::ShowSolved() {
    for (const Ref<Image>& tile : m_Triggers) tile->SetColor(kGrey);
}

}  // namespace lantern

/*
 * Types a diary page out on the tap that first opens it, and shows the whole text at once whenever
 * the page is enabled after that.
 */
#include "puzzles/missions/diary.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphic_tweens.h"
#include "engine/ui/text.h"
#include "shell/ui/language_manager.h"

namespace lantern {

void StoryPanel::Describe(Schema<StoryPanel>& schema) {
    schema.Field("BtnBack", &StoryPanel::BtnBack).Method("GoStory", &StoryPanel::GoStory);
}

void StoryPanel::OnEnable() {
    if (!Done(m_Key)) return;
    const Ref text = GetComponent<Text>();
    // Typing cut short by leaving could otherwise go on writing over the full text.
    KillTweens(*text);
    text->SetText(LanguageManager::Instance().GetText(m_TextId));
}

void StoryPanel::GoStory() {
    isActive = !isActive;
    BtnBack->SetActive(isActive);
    if (FirstTime(m_Key)) TweenText(*Ref(GetComponent<Text>()), LanguageManager::Instance().GetText(m_TextId), 5);
}

}  // namespace lantern

/*
 * Answers taps with one call each: start a chat paragraph, show a caption, raise the chapter or
 * save a hint index. The values come from fields that each Describe() registers with the schema,
 * and no handler reads the pointer event.
 */
#include "puzzles/tap_components.h"

#include "engine/scene/schema.h"
#include "puzzles/progress.h"
#include "shell/saves/game_data_manager.h"
#include "shell/windows/chat.h"

namespace lantern {

void ComponentChargeChat::Describe(Schema<ComponentChargeChat>& schema) {
    schema.Field("m_ParagraphId", &ComponentChargeChat::m_ParagraphId, "paragraph")
        .Field("m_IsSave", &ComponentChargeChat::m_IsSave);
}

void ComponentChargeChat::OnPointerClick(const PointerEvent&) {
    Window_Chat::GetWindow().StartChat(m_ParagraphId, {}, m_IsSave);
}

void ComponentFloatingText::Describe(Schema<ComponentFloatingText>& schema) {
    schema.Field("m_TextId", &ComponentFloatingText::m_TextId, "text");
}

void ComponentFloatingText::OnPointerClick(const PointerEvent&) {
    ShowCaption(m_TextId);
}

void ComponentSetChapter::Describe(Schema<ComponentSetChapter>& schema) {
    schema.Field("m_ChapterIndex", &ComponentSetChapter::m_ChapterIndex);
}

void ComponentSetChapter::OnPointerClick(const PointerEvent&) {
    // An index left at its default of 0 lies below 1, where progress starts, so it raises nothing.
    RaiseProgress("Chapter", m_ChapterIndex);
}

void ComponentSetTipIndex::Describe(Schema<ComponentSetTipIndex>& schema) {
    schema.Field("m_TipIndex", &ComponentSetTipIndex::m_TipIndex);
}

void ComponentSetTipIndex::OnPointerClick(const PointerEvent&) {
    // Written without comparing, unlike the chapter, so an earlier index can replace a later one.
    GameDataManager::SaveMissionData("TipIndex", m_TipIndex);
}

}  // namespace lantern

/*
 * Puts each chat line into the dialogue box of the running game, language by language, and checks
 * that the height it needs is no more than the box has.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "shell/saves/game_data_manager.h"
#include "shell/saves/records.h"
#include "shell/ui/language_manager.h"
#include "support/walkthrough.h"

namespace lantern {
namespace {

TEST(DialogueFitTest, EveryLineFitsTheBoxInEveryLanguage) {
    Playthrough game;
    game.Play("expect shown Window_Chat");
    Text& box = *Scene::Instance().Find("Window_Chat/Line")->GetComponent<Text>();
    box.SetFontSize(20);  // as far as the window shrinks it

    const GameDatas lines = GameDatas::Load("ChatTexts");
    ASSERT_FALSE(lines.Infos.empty());
    for (int language = 1; language <= LanguageManager::kLanguageCount; ++language) {
        GameDataManager::SetLanguage(language);
        // Called for its effect alone, after the language has been set and before the first text
        // is looked up.
        LanguageManager::Instance().GetLanguageInfo();
        for (const GameData& line : lines.Infos) {
            box.SetTextId(line.Column(0));
            EXPECT_LE(box.PreferredHeight(), box.GetNode().Size().y) << box.GetText();
        }
    }
}

}  // namespace
}  // namespace lantern

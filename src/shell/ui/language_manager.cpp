/*
 * Fills a dictionary of texts by id from two data tables, reading the column of the player's
 * language, and answers lookups from it. Init stores a language if there is none yet, and
 * GetLanguageInfo then loads the texts, passes the speakers of the chat texts to GameDataManager
 * and tells the text engine how to look up ids and which script to use. A language's number is
 * both its column in the tables and its position in kLanguages plus one, so the two orders have to
 * agree.
 */
#include "shell/ui/language_manager.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/helpers/text.h"
#include "core/log.h"
#include "engine/application.h"
#include "engine/application_setup.h"
#include "engine/ui/text.h"
#include "shell/game_assets.h"
#include "shell/saves/game_data_manager.h"

namespace lantern {

namespace {

struct Language {
    std::string_view code;
    TextScript script;
};

// In the order of their numbers.
constexpr std::array<Language, LanguageManager::kLanguageCount> kLanguages{{
    {"zh", TextScript::Chinese},
    {"en", TextScript::Latin},
    {"de", TextScript::Latin},
    {"ru", TextScript::Latin},
    {"fr", TextScript::Latin},
    {"ja", TextScript::Japanese},
    {"ko", TextScript::Korean},
}};
// Counts from 1, as the stored numbers do.
constexpr int kEnglish = 2;
// Column 0 holds the id and columns 1 to 7 the languages, so the speaker comes right after them.
constexpr std::size_t kSpeakerColumn = 8;

std::optional<std::string> LookUp(const std::unordered_map<std::string, std::string>& table, const std::string& id) {
    if (const auto found = table.find(id); found != table.end()) return found->second;
    Log::e(fmt::format("ID = {} Language Not Found", id));
    return std::nullopt;
}

std::string WithNumber(std::string text, std::string_view placeholder, int number) {
    // Replaces every occurrence. The digits put in can't contain the bracketed placeholder, so the
    // search moves on: "[num] of [num]" with 5 becomes "5 of 5".
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
        text.replace(at, placeholder.size(), std::to_string(number));
    }
    return text;
}

}  // namespace

LanguageManager& LanguageManager::Instance() {
    return App().Slot<LanguageManager>();
}

void LanguageManager::Init() {
    // A stored -1 means that no language has been chosen yet.
    if (GameDataManager::Language() == -1) GameDataManager::SetLanguage(GetNowLanguage());
    GetLanguageInfo();
}

int LanguageManager::GetNowLanguage() {
    const auto found = std::ranges::find(kLanguages, std::string_view(App().Setup().systemLanguage), &Language::code);
    // "de" is at index 2 and gives 3. A code that isn't in the list gives English.
    return found == kLanguages.end() ? kEnglish : static_cast<int>(found - kLanguages.begin()) + 1;
}

void LanguageManager::GetLanguageInfo() {
    const int stored = GameDataManager::Language();
    const auto column = static_cast<std::size_t>(stored == -1 ? GetNowLanguage() : stored);
    m_TextDic.clear();
    m_SpriteDic.clear();
    for (const GameData& row : GameDatas::Load("LanguageText").Infos) m_TextDic[row.Column(0)] = row.Column(column);

    GameDataManager::SpeakerMap speakers;
    for (const GameData& row : GameDatas::Load("ChatTexts").Infos) {
        // Loaded second, so a chat text wins over a language text with the same id.
        m_TextDic[row.Column(0)] = row.Column(column);
        // A speaker cell that doesn't parse as a whole number counts as 0.
        speakers[row.Column(0)] = TryParseWhole<int>(row.Column(kSpeakerColumn)).value_or(0);
    }
    GameDataManager::InitChatsManData(std::move(speakers));
    // The column counts from 1 and the array from 0: column 6 reads index 5, the Japanese script.
    SetTextLanguage([](const std::string& id) { return Instance().GetText(id); }, kLanguages.at(column - 1).script);
}

std::string LanguageManager::GetText(const std::string& id) const {
    return LookUp(m_TextDic, id).value_or(id);
}

std::string LanguageManager::GetText(TextID id) const {
    return GetText(std::to_string(static_cast<int>(id)));
}

std::string LanguageManager::GetPriceText(TextID id, int price) const {
    return WithNumber(GetText(id), "[consume]", price);
}

std::string LanguageManager::GetAmountText(TextID id, int amount) const {
    return WithNumber(GetText(id), "[num]", amount);
}

std::shared_ptr<const Sprite> LanguageManager::GetSpriteText(const std::string& id) const {
    return LoadSprite(LookUp(m_SpriteDic, id).value_or(""));
}

}  // namespace lantern

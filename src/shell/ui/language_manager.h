#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "shell/ui/text_id.h"

namespace lantern {

class Sprite;

// Every text by its id, in the player's language: 1 Chinese, 2 English, 3 German, 4 Russian, 5 French, 6 Japanese or
// 7 Korean.
class LanguageManager {
public:
    static constexpr int kChinese = 1;
    static constexpr int kLanguageCount = 7;

    static LanguageManager& Instance();

    // On the first run, chooses the device's language.
    void Init();
    static int GetNowLanguage();  // the device's, whatever the player chose
    // Loads the tables for the stored language.
    void GetLanguageInfo();

    // The id itself, with an error line, when the tables lack it.
    std::string GetText(const std::string& id) const;
    std::string GetText(TextID id) const;
    // With the number in place of "[consume]", and of "[num]".
    std::string GetPriceText(TextID id, int price) const;
    std::string GetAmountText(TextID id, int amount) const;

    std::shared_ptr<const Sprite> GetSpriteText(const std::string& id) const;

private:
    std::unordered_map<std::string, std::string> m_TextDic;
    std::unordered_map<std::string, std::string> m_SpriteDic;
};

}  // namespace lantern

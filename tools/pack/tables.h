#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/fonts.h"
#include "pack/gallery.h"
#include "pack/yaml_value.h"

namespace lantern::Packing {

// The texts, dialogue, items and hints of all folders, joined into the game's data tables.
class Tables {
public:
    Tables(const YamlFiles& files, const Gallery& gallery, Fonts& fonts, Diagnostics& diagnostics);

    bool HasText(const std::string& id) const { return m_TextIds.Contains(id); }
    bool HasItem(const std::string& name) const { return m_ItemNames.Contains(name); }
    bool HasParagraph(const std::string& id) const { return m_ParagraphIds.Contains(id); }

    // The sprites that the tables name.
    const std::vector<const Layer*>& Sprites() const { return m_Sprites; }

    // JSON by the table's name.
    Entries Serialize() const;

private:
    using Row = std::vector<std::string>;

    struct Hint {
        std::string picture;
        int gold = 0;
        std::string condition;
    };

    void AddText(const YamlValue& text);
    void AddItem(const YamlValue& item);
    void AddParagraph(const YamlValue& paragraph);
    void AddHint(const YamlValue& hint);
    Row Translations(const std::string& id, const YamlValue& text);
    std::string Speaker(const YamlValue& speaker) const;
    std::string SpriteName(const YamlValue& reference);

    const Gallery& m_Gallery;
    Fonts& m_Fonts;
    Diagnostics& m_Diagnostics;
    Claims m_TextIds{"text id"};
    Claims m_ItemNames{"item"};
    Claims m_ParagraphIds{"paragraph"};
    Claims m_HintIds{"hint"};
    std::vector<Row> m_Texts;
    std::vector<Row> m_Items;
    std::vector<Row> m_Paragraphs;
    std::vector<Row> m_Lines;
    std::map<int, Hint> m_Hints;  // the shop offers them in the order of their ids
    std::vector<const Layer*> m_Sprites;
};

}  // namespace lantern::Packing

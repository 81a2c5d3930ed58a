/*
 * Gathers rows from the YAML files by file name, checks them, and writes them out as JSON tables.
 * The constructor does all the reading, and Serialize then turns the stored rows into text. Texts,
 * item names and dialogue lines all pass through Translations, so they share one set of ids. Along
 * the way the fonts learn which texts they must show, and the sprites that the rows name are
 * collected for the caller.
 */
#include "pack/tables.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace lantern::Packing {
namespace {

using Json = nlohmann::ordered_json;

// Both in the order of their numbers in the game.
constexpr std::array<std::string_view, 7> kLanguages = {"zh", "en", "de", "ru", "fr", "ja", "ko"};
constexpr std::array<std::string_view, 5> kItemKinds = {"Normal", "BagPop", "Tip", "Combi", "Split"};

std::string Dump(const Json& json) {
    // Invalid UTF-8 becomes the replacement character here; the default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Table(const std::vector<std::vector<std::string>>& rows) {
    Json infos = Json::array();
    for (const auto& row : rows) infos.push_back({{"Texts", row}});
    return Dump({{"Infos", infos}});
}

}  // namespace

Tables::Tables(const YamlFiles& files, const Gallery& gallery, Fonts& fonts, Diagnostics& diagnostics)
    : m_Gallery(gallery), m_Fonts(fonts), m_Diagnostics(diagnostics) {
    // Rows are attempted one by one, so a bad row is reported and the next ones are still read.
    // The outer attempt covers a table that is not a map.
    const auto read = [&](std::string_view fileName, void (Tables::*add)(const YamlValue&)) {
        for (const auto& file : files) {
            const auto& table = file.second;
            if (!table || table->file->FileName() != fileName) continue;
            diagnostics.Attempt([&] {
                for (const YamlValue& row : table->Members()) diagnostics.Attempt([&] { (this->*add)(row); });
            });
        }
    };
    // Texts and items must come before dialogue, because Speaker looks for the speaker's id among
    // those already claimed.
    read("texts.yaml", &Tables::AddText);
    read("items.yaml", &Tables::AddItem);
    read("dialogue.yaml", &Tables::AddParagraph);
    read("hints.yaml", &Tables::AddHint);
}

void Tables::AddText(const YamlValue& text) {
    m_Texts.push_back(Translations(text.key, text));
}

void Tables::AddItem(const YamlValue& item) {
    m_ItemNames.Claim(item.key, item.Where());
    item.AllowOnly({"kind", "icon", "big", "name"});
    // Attempted apart from the rest, so that a missing translation does not hide faults in the
    // kind or the sprites.
    m_Diagnostics.Attempt([&] { m_Texts.push_back(Translations(item.key, item.Get("name"))); });

    const YamlValue& kindName = item.Get("kind");
    const auto kind = std::ranges::find(kItemKinds, kindName.Text());
    if (kind == kItemKinds.end()) {
        throw ContentError(kindName.Where(), "unknown kind '{}'; expected {}", kindName.text,
                           fmt::join(kItemKinds, ", "));
    }
    // The row holds the name, the icon, the kind's index and the big picture, which is empty when
    // not given. An item of kind "Tip" gets "2" in the third column.
    const YamlValue* big = item.Find("big");
    m_Items.push_back({item.key, SpriteName(item.Get("icon")), std::to_string(kind - kItemKinds.begin()),
                       big ? SpriteName(*big) : ""});
}

void Tables::AddParagraph(const YamlValue& paragraph) {
    m_ParagraphIds.Claim(paragraph.key, paragraph.Where());
    if (paragraph.Items().empty()) throw ContentError(paragraph.Where(), "the paragraph has no lines");
    std::vector<std::string> lineIds;
    // The line is a copy because Extract takes "speaker" out of it; left in, Translations would
    // reject it as an unknown key.
    for (YamlValue line : paragraph.Items()) {
        // The id is added before the line is checked, so numbers follow the position even when a
        // line fails: the third line of "intro" is "intro.3".
        lineIds.push_back(fmt::format("{}.{}", paragraph.key, lineIds.size() + 1));
        m_Diagnostics.Attempt([&] {
            const auto speaker = line.Extract("speaker");
            Row row = Translations(lineIds.back(), line);
            row.push_back(speaker ? Speaker(*speaker) : "0");
            m_Lines.push_back(std::move(row));
        });
    }
    m_Paragraphs.push_back({paragraph.key, fmt::to_string(fmt::join(lineIds, ";"))});
}

void Tables::AddHint(const YamlValue& hint) {
    // The key is read as a number through a scalar copy that keeps its position for errors.
    // Claiming the number instead of the key makes "7" and "7.0" the same hint.
    const int id = hint.WithText(hint.key).Integer();
    m_HintIds.Claim(std::to_string(id), hint.Where());
    hint.AllowOnly({"picture", "gold", "condition"});
    std::vector<std::string> keys;
    for (const YamlValue& key : hint.Get("condition").Items()) keys.push_back(key.Text());
    m_Hints[id] = {SpriteName(hint.Get("picture")), hint.Get("gold").Integer(), fmt::to_string(fmt::join(keys, ","))};
}

// Builds the row of an id followed by its texts in the order of kLanguages. The id is claimed
// before the texts are checked, so HasText knows it even if a translation is missing, and a
// speaker of that id is not reported as unknown too.
Tables::Row Tables::Translations(const std::string& id, const YamlValue& text) {
    m_TextIds.Claim(id, text.Where());
    text.AllowOnly({kLanguages.begin(), kLanguages.end()});
    Row row{id};
    std::vector<std::string_view> missing;
    for (const std::string_view language : kLanguages) {
        const YamlValue* translation = text.Find(language);
        if (!translation || translation->IsNull() || translation->Text().empty()) {
            missing.push_back(language);
        } else {
            m_Fonts.Use(translation->text, language, translation->Where());
            row.push_back(translation->text);
        }
    }
    // All missing languages go into one error. The throw also discards the row, whose later
    // columns would have shifted.
    if (!missing.empty()) throw ContentError(text.Where(), "missing translation: {}", fmt::join(missing, ", "));
    return row;
}

// A speaker's number is also the id of their name and the name of their portrait; 0 is nobody.
std::string Tables::Speaker(const YamlValue& speaker) const {
    std::string id = std::to_string(speaker.Integer());
    if (id == "0") return id;
    if (!HasText(id)) throw ContentError(speaker.Where(), "unknown speaker {}: no text has that id", id);
    if (!m_Gallery.Sprites().contains(id)) {
        throw ContentError(speaker.Where(), "the speaker {} has no portrait: no sprite has that data-name", id);
    }
    return id;
}

std::string Tables::SpriteName(const YamlValue& reference) {
    // Looking up a name also records its layer for Sprites(), so a sprite named twice is listed
    // twice.
    return m_Sprites.emplace_back(&m_Gallery.FindSprite(reference))->name;
}

Entries Tables::Serialize() const {
    Json hints = Json::array();
    for (const auto& [id, hint] : m_Hints) {
        hints.push_back({{"ID", id},
                         {"picName", hint.picture},
                         {"useGold", hint.gold},
                         {"unlock", false},
                         {"condition", hint.condition}});
    }
    return {{"LanguageText", Table(m_Texts)},
            {"BagItems", Table(m_Items)},
            {"Chats", Table(m_Paragraphs)},
            {"ChatTexts", Table(m_Lines)},
            {"TipConsume", Dump({{"TipConsume", hints}})}};
}

}  // namespace lantern::Packing

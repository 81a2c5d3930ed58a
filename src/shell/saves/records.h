#pragma once

#include <memory>
#include <string>
#include <vector>

namespace lantern {

class Sprite;

// What a tap on an item in the bag does: nothing, open its pop-up, show its big picture, combine, or take apart.
enum class ItemType { Normal, BagPop, Tip, Combi, Split };

// An item as the bag shows it. Its name is also the id of its text and, for a BagPop, the name of its template.
struct ItemInfo {
    ItemInfo(std::string name, ItemType type) : m_ItemName(std::move(name)), m_ItemType(type) {}
    ItemInfo(std::string name, std::shared_ptr<const Sprite> sprite, ItemType type,
             std::shared_ptr<const Sprite> bigSprite)
        : m_ItemName(std::move(name)),
          m_ItemType(type),
          m_Sprite(std::move(sprite)),
          m_BigSprite(std::move(bigSprite)) {}

    std::string m_ItemName;
    ItemType m_ItemType;
    std::shared_ptr<const Sprite> m_Sprite;
    std::shared_ptr<const Sprite> m_BigSprite;  // may be null
};

// One hint of the hint shop.
struct TipsInfo {
    static void JsonFields(auto& self, auto field) {
        field("ID", self.ID);
        field("picName", self.picName);
        field("useGold", self.useGold);
        field("unlock", self.unlock);
        field("condition", self.condition);
    }

    int ID = 0;
    std::string picName;
    int useGold = 0;
    bool unlock = false;    // bought
    std::string condition;  // progress keys with commas between; once all are done the hint is not needed
};

// The hint table.
struct TipData {
    static void JsonFields(auto& self, auto field) { field("TipConsume", self.TipConsume); }

    const TipsInfo* GetTipInfoByID(int id) const;

    std::vector<TipsInfo> TipConsume;
};

// A row of a data table.
struct GameData {
    static void JsonFields(auto& self, auto field) { field("Texts", self.Texts); }

    // Empty beyond the row's end.
    std::string Column(std::size_t index) const { return index < Texts.size() ? Texts[index] : std::string(); }
    // What lies between the separators of a column; nothing for an empty one.
    std::vector<std::string> List(std::size_t index) const;

    std::vector<std::string> Texts;
};

// A data table of the bundle "gamedatas".
struct GameDatas {
    static void JsonFields(auto& self, auto field) { field("Infos", self.Infos); }

    // Without rows when it is missing or unreadable.
    static GameDatas Load(const std::string& name);

    std::vector<GameData> Infos;
};

}  // namespace lantern

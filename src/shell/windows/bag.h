#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "shell/ui/window_base.h"
#include "shell/windows/bag_item.h"

namespace lantern {

class ScrollView;

// A rule by which two items combine or, without a second name, one comes apart.
struct CSInfo {
    static void Describe(Schema<CSInfo>& schema);

    std::string m_Part1Name;
    bool m_Destroy1 = true;
    std::string m_Part2Name;
    bool m_Destroy2 = true;
    std::vector<std::string> m_CombiName;  // the results
};

// The column of items that the player carries, one of which may be held. Gains and losses are saved at once.
class Window_Bag : public WindowBase {
public:
    static constexpr WindowName kName = WindowName::Window_Bag;
    static constexpr int ItemCount = 5;  // rows in view

    static void Describe(Schema<Window_Bag>& schema);

    void Init(WindowName name) override;
    // Shows what the save holds.
    void ResetBagInfo();
    // Empties the slots, and not the save.
    void Clear();

    // Puts an item in; a floating one flies there from the pointer. Null for no item.
    BagItem* GetItem(const std::optional<ItemInfo>& info, bool floating, bool saveData);
    // The same by name, as the player picks things up: floating and saved.
    BagItem* GiveItem(const std::string& itemName);

    bool GetItem(const std::string& itemName, BagItem*& slot) const;
    bool hasItemByName(const std::string& itemName) const { return SlotOf(itemName) != nullptr; }
    bool IsSelect(const std::string& itemName) const { return m_SelectedItem && m_SelectedItem->Holds(itemName); }
    BagItem* SelectedItem() const { return m_SelectedItem.Get(); }

    // Lets go of the held item, which `destroy` uses up.
    void UseItem(bool destroy);
    void DeleteItem(const std::string& itemName);
    void deleteItemByName(const std::string& itemName) { DeleteItem(itemName); }
    // Lets go of the item whose pop-up has closed.
    void CloseBagPop(const std::string& itemName);

    void SelectItem(BagItem& item);
    void Btn_BigIconClick();
    void Btn_CloseBig();
    void Btn_BackToStart();  // opens the settings

private:
    BagItem* SlotOf(const std::string& itemName) const;
    BagItem& MakeSlot();
    BagItem& FreeSlot();
    void RemoveItem(BagItem& slot);
    float ScrolledToEnd() const;
    void Sort();
    void FloatingImage(BagItem& slot);

    void Hold(BagItem& item);
    void LetGo();
    void SelectFirst(BagItem& item);
    void SelectAgain();
    void SelectOther(BagItem& item);

    const CSInfo* FindCombination(const BagItem& one, const BagItem& other) const;
    const CSInfo* GetCSInfo() const;
    // Gives the slot of the first result.
    BagItem* FireRule(const CSInfo& rule, bool saveResultKeys);

    bool IsBigOpen() const;
    void OpenBig(const ItemInfo& info);
    void OpenBagPop(const ItemInfo& info);
    void SetBigShown(bool shown);
    void CloseBig();

    std::vector<CSInfo> m_CombiInfos;
    std::vector<CSInfo> m_SplitInfos;
    Ref<Image> m_CSBg;  // shown and hidden with its node, so it may carry a back button
    Ref<Image> m_CSIcon;
    Ref<ScrollView> m_ScroolRect;
    Ref<Node> m_VerticalTrans;
    TemplatePtr m_BagItemTemplate;

    Ref<BagItem> m_SelectedItem;
    std::vector<Ref<Image>> m_FloatingImageStack;
    std::vector<Ref<BagItem>> m_ItemList;
    Ref<BagItem> m_LastItemSelect;  // the held item's partner in a combination
    int m_ItemCount = 0;
    int m_ItemSpacing = 0;
};

// The bag, shown or hidden, from the first mission on: `Bag()->IsSelect("M1Crowbar")`.
Ref<Window_Bag> Bag();

}  // namespace lantern

#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "shell/saves/records.h"

namespace lantern {

class Image;
class Outline;
class Window_Bag;

// One slot of the bag. While it holds an item, its node bears the item's name.
class BagItem : public Component {
public:
    static void Describe(Schema<BagItem>& schema);

    void Init(Window_Bag& bag);
    // Takes the item in, but leaves showing its icon to the bag.
    void Refresh(const ItemInfo& info);
    void Clear();
    void Select();
    void UnSelect();
    void Btn_ItemClick();

    const std::optional<ItemInfo>& Info() const { return m_Info; }
    bool Holds(const std::string& itemName) const { return m_Info && m_Info->m_ItemName == itemName; }
    Image& Icon() const;

private:
    void Highlight(bool on);

    Ref<Image> m_Trigger;
    Ref<Image> BagClick;  // the highlight
    Ref<Image> m_Icon;
    Ref<Outline> m_OutLine;
    std::optional<ItemInfo> m_Info;
    Ref<Window_Bag> m_Bag;
};

}  // namespace lantern

/*
 * Keeps a slot's item, icon, highlight and node name in step. Init and Clear leave it empty and
 * deaf to taps, Refresh fills it, and a tap on a filled slot is passed to the bag, which decides
 * what gets selected.
 */
#include "shell/windows/bag_item.h"

#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "shell/ui/sound_manager.h"
#include "shell/ui/ui_root.h"
#include "shell/windows/bag.h"

namespace lantern {

void BagItem::Describe(Schema<BagItem>& schema) {
    schema.Field("m_Trigger", &BagItem::m_Trigger)
        .Field("BagClick", &BagItem::BagClick)
        .Field("m_Icon", &BagItem::m_Icon)
        .Method("Btn_ItemClick", &BagItem::Btn_ItemClick);
}

void BagItem::Init(Window_Bag& bag) {
    m_Bag = bag;
    m_OutLine = m_Icon->GetComponent<Outline>();
    // Comes after the outline is fetched, so that the outline too starts switched off.
    Clear();
}

Image& BagItem::Icon() const {
    return *m_Icon;
}

void BagItem::Refresh(const ItemInfo& info) {
    m_Info = info;
    m_Icon->SetSprite(info.m_Sprite);
    m_Trigger->SetRaycastTarget(true);
    GetNode().SetName(info.m_ItemName);
    GetNode().SetActive(true);
}

void BagItem::Clear() {
    UnSelect();
    m_Info.reset();
    m_Icon->SetEnabled(false);
    m_Trigger->SetRaycastTarget(false);
    GetNode().SetName("EmptySlot");
}

void BagItem::Select() {
    Highlight(true);
    if (m_Info) UIRoot::Instance().ShowTop(m_Info->m_ItemName);
}

void BagItem::UnSelect() {
    Highlight(false);
}

void BagItem::Highlight(bool on) {
    // The outline is optional: without one, BagClick and the icon's larger scale mark the slot.
    if (m_OutLine) m_OutLine->SetEnabled(on);
    BagClick->SetEnabled(on);
    m_Icon->GetNode().SetScale(Vec2(on ? 1.05f : 1));
}

void BagItem::Btn_ItemClick() {
    SoundManager::Instance().PlayButtonEffect();
    if (m_Info) m_Bag->SelectItem(*this);
}

}  // namespace lantern

/*
 * Shows and hides pop-ups, and lets one opened from the bag use up its item. The button methods
 * only ask MissionManager, which orders the open pop-ups and then calls Open or Close. Closing a
 * bag pop-up also reports to the bag window, either deleting the item or marking its pop-up
 * closed.
 */
#include "shell/missions/pop_base.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "sdk/ads/ad_manager.h"
#include "shell/missions/mission_manager.h"
#include "shell/windows/bag.h"

namespace lantern {

void PopBase::Describe(Schema<PopBase>& schema) {
    schema.Field("m_ShowFg", &PopBase::m_ShowFg)
        .Method("Btn_Open", &PopBase::Btn_Open)
        .Method("Btn_Close", &PopBase::Btn_Close);
}

void PopBase::Btn_Open() {
    MissionManager::Instance().OpenPop(*this);
}

void PopBase::Btn_Close() {
    MissionManager::Instance().ClosePop();
}

void PopBase::Open() {
    GetNode().SetAsLastSibling();
    GetNode().SetActive(true);
}

void PopBase::Close() {
    GetNode().SetActive(false);
}

void PopAd::Open() {
    PopBase::Open();
    AdManager::Instance()->ShowBannerAd();
}

void PopAd::Close() {
    PopBase::Close();
    AdManager::Instance()->HideBannerAd();
}

void BagPopBase::Describe(Schema<BagPopBase>& schema) {
    schema.Extends<PopBase>().Field("m_Operations", &BagPopBase::m_Operations);
}

void BagPopBase::Init(const std::vector<std::string>& parameters) {
    PopBase::Init(parameters);
    if (!parameters.empty()) m_BagItemName = parameters.front();
    for (const auto& operation : m_Operations) operation->Init();
}

// The empty check matters, as all_of is true for an empty list and a pop-up without steps would
// use up its item. The flag is only ever raised here, so an override may set it on other grounds.
void BagPopBase::ChargeDelete() {
    const auto isDone = [](const Ref<SceneOperation>& operation) { return operation->Value() == 1; };
    if (!m_Operations.empty() && std::ranges::all_of(m_Operations, isDone)) m_IsDelete = true;
}

void BagPopBase::Close() {
    PopBase::Close();
    ChargeDelete();
    // Without an item name there is no bag entry to update.
    if (m_BagItemName.empty()) return;
    if (m_IsDelete) {
        Bag()->DeleteItem(m_BagItemName);
        // Dropped from the manager's map as well, so that the name no longer leads to this pop-up.
        MissionManager::Instance().DestroyBagPop(m_BagItemName);
    } else {
        Bag()->CloseBagPop(m_BagItemName);
    }
}

}  // namespace lantern

/*
 * Sells hints one at a time and lets the player page through the bought ones. Open calls ShowTyep,
 * which loads the hint record into info and picks the panel. NextOffer finds the hint for sale,
 * and Buy charges for it, marks it in info and saves the record, while ShowImage draws a page and
 * decides which buttons it has. Close drops info, so pointers from NextOffer must not be used
 * after it.
 */
#include "shell/windows/hint_shop.h"

#include <algorithm>

#include "core/helpers/text.h"
#include "core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/ads/ad_manager.h"
#include "shell/game_assets.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/language_manager.h"
#include "shell/ui/sound_manager.h"
#include "shell/ui/window_manager.h"
#include "shell/windows/confirmation.h"
#include "shell/windows/hint_picture.h"
#include "shell/windows/store.h"

namespace lantern {

namespace {

// Both ends count: 1001 and 1999 take part, 1000 and 2000 don't. Hints outside the range are
// neither offered nor paged through.
bool TakesPart(const TipsInfo& hint) {
    return hint.ID >= 1001 && hint.ID <= 1999;
}

bool IsBought(const TipsInfo& hint) {
    return TakesPart(hint) && hint.unlock;
}

// Every key of the comma-separated condition must be done: "a,b" is unmet while b is open. A met
// hint is no longer needed.
bool IsMet(const TipsInfo& hint) {
    return std::ranges::all_of(SplitAt(hint.condition, ','),
                               [](const std::string& key) { return GameDataManager::GetOpreationData(key); });
}

}  // namespace

void Window_AlreadyBuyTip::Describe(Schema<Window_AlreadyBuyTip>& schema) {
    schema.Extends<WindowBase>()
        .Field("m_TipImage", &Window_AlreadyBuyTip::m_TipImage)
        .Field("m_TipImageConent", &Window_AlreadyBuyTip::m_TipImageConent)
        .Field("m_BtnPreImage", &Window_AlreadyBuyTip::m_BtnPreImage)
        .Field("m_BtnNextImage", &Window_AlreadyBuyTip::m_BtnNextImage)
        .Field("m_buyNextImage", &Window_AlreadyBuyTip::m_buyNextImage)
        .Field("m_PicName", &Window_AlreadyBuyTip::m_PicName)
        .Field("m_MaskImage", &Window_AlreadyBuyTip::m_MaskImage)
        .Field("m_NextTipGold", &Window_AlreadyBuyTip::m_NextTipGold)
        .Field("m_TotalGoldText", &Window_AlreadyBuyTip::m_TotalGoldText)
        .Field("firstCcontentText", &Window_AlreadyBuyTip::firstCcontentText)
        .Field("m_firstBuyBtnText", &Window_AlreadyBuyTip::m_firstBuyBtnText)
        .Method("OnBtnPreTouch", &Window_AlreadyBuyTip::OnBtnPreTouch)
        .Method("OnBtnNextTouch", &Window_AlreadyBuyTip::OnBtnNextTouch)
        .Method("Btn_GoStore", &Window_AlreadyBuyTip::Btn_GoStore)
        .Method("Btn_FirstPanelClose", &Window_AlreadyBuyTip::Btn_FirstPanelClose)
        .Method("Btn_FirstPanelBuyTip", &Window_AlreadyBuyTip::Btn_FirstPanelBuyTip);
}

void Window_AlreadyBuyTip::Awake() {
    tipPanel = GetNode().Find("TipsPanel");
    firstBuyPanel = GetNode().Find("FirstBuyPanel");
    tipPanel->SetActive(false);
    firstBuyPanel->SetActive(false);
}

void Window_AlreadyBuyTip::Init(WindowName name) {
    WindowBase::Init(name);
    info = GameDataManager::tipData();
}

void Window_AlreadyBuyTip::Open() {
    CoveringWindow::Open();
    ShowTyep();
    // Comes after ShowTyep, as NextOffer finds nothing until info is loaded, and Close has emptied
    // it after an earlier visit.
    if (const TipsInfo* offer = NextOffer()) Sprite::Prefetch(LoadSprite(offer->picName));
    if (GameDataManager::GetSetttingData("HasGuide", false)) AdManager::Instance()->ShowBannerAd();
}

void Window_AlreadyBuyTip::Close() {
    CoveringWindow::Close();
    nowIndex = 0;
    imageStrList.clear();
    info.reset();
    AdManager::Instance()->HideBannerAd();
}

// Takes the first match in record order and passes over hints whose condition is met: with 1001
// bought, 1002 unbought but met and 1003 neither, the offer is 1003. The pointer leads into info
// and is good only until that is reloaded or reset.
TipsInfo* Window_AlreadyBuyTip::NextOffer() {
    if (!info) return nullptr;
    for (TipsInfo& hint : info->TipConsume) {
        if (TakesPart(hint) && !hint.unlock && !IsMet(hint)) return &hint;
    }
    return nullptr;
}

void Window_AlreadyBuyTip::ShowTyep() {
    info = GameDataManager::tipData();
    const bool browsing = std::ranges::any_of(info->TipConsume, IsBought);
    tipPanel->SetActive(browsing);
    firstBuyPanel->SetActive(!browsing);
    browsing ? EnterTip() : EnterFisrtTip();
    RefreshGold();
}

void Window_AlreadyBuyTip::EnterFisrtTip() {
    const TipsInfo* offer = NextOffer();
    if (!offer) return;
    firstCcontentText->SetText(LanguageManager::Instance().GetPriceText(TextID::UseGoldContent, offer->useGold));
    m_firstBuyBtnText->SetText(std::to_string(offer->useGold));
}

// Opens at the first bought hint that is still needed, or else at the last.
void Window_AlreadyBuyTip::EnterTip() {
    imageStrList.clear();
    std::optional<int> needed;
    for (const TipsInfo& hint : info->TipConsume) {
        if (!IsBought(hint)) continue;
        // The size before the push is this hint's own position. With 1001 met, 1002 unmet and 1003
        // met, all bought, index 1 opens; if all were met, index 2 would.
        if (!needed && !IsMet(hint)) needed = static_cast<int>(imageStrList.size());
        imageStrList.push_back(hint.ID);
    }
    ShowImage(needed.value_or(static_cast<int>(imageStrList.size()) - 1));
    if (isShowLast(nowIndex)) m_MaskImage->SetAlpha(100.0f / 255);
}

void Window_AlreadyBuyTip::ShowImage(int index) {
    // Also makes a step back from the first page do nothing.
    if (index < 0 || index >= std::ssize(imageStrList)) return;
    nowIndex = index;
    const int id = imageStrList[static_cast<std::size_t>(index)];
    ShowHintPicture(*m_TipImage, *m_TipImageConent, info->GetTipInfoByID(id)->picName);
    m_PicName->SetText(std::to_string(id));

    // An offer matters only on the last page, where the next button becomes a purchase; without an
    // offer that button is hidden there.
    const TipsInfo* offer = isShowLast(index) ? NextOffer() : nullptr;
    if (offer) m_NextTipGold->SetText(std::to_string(offer->useGold));
    m_BtnPreImage->GetNode().SetActive(index > 0);
    m_BtnNextImage->GetNode().SetActive(!isShowLast(index) || offer);
    m_buyNextImage->GetNode().SetActive(offer != nullptr);
}

void Window_AlreadyBuyTip::RefreshGold() {
    m_TotalGoldText->SetText(std::to_string(GameDataManager::Gold()));
}

void Window_AlreadyBuyTip::RefuseForGold() {
    Window_CW::Show().ShowGoldNotEnough();
    Close();
}

// Expects a hint inside info, because SaveTipData writes info as a whole and a mark on a copy
// would be lost. After false the window has closed and info is gone, so the caller must not touch
// the hint again.
bool Window_AlreadyBuyTip::Buy(TipsInfo& hint) {
    if (GameDataManager::Gold() < hint.useGold) {
        RefuseForGold();
        return false;
    }
    GameDataManager::AddGold(-hint.useGold);
    hint.unlock = true;
    SaveTipData();
    RefreshGold();
    return true;
}

void Window_AlreadyBuyTip::SaveTipData() {
    GameDataManager::SaveTipData(info);
}

void Window_AlreadyBuyTip::Btn_FirstPanelBuyTip() {
    if (GameDataManager::Gold() <= 0) return RefuseForGold();
    SoundManager::Instance().PlayButtonEffect();
    // The first purchase changes the panel, so ShowTyep runs again and reloads info from what Buy
    // has saved.
    if (TipsInfo* offer = NextOffer(); offer && Buy(*offer)) ShowTyep();
}

void Window_AlreadyBuyTip::OnBtnPreTouch() {
    ShowImage(nowIndex - 1);
}

void Window_AlreadyBuyTip::OnBtnNextTouch() {
    if (isShowLast(nowIndex)) {
        TipsInfo* offer = NextOffer();
        if (!offer || !Buy(*offer)) return;
        // Makes the step below valid: with two pages and nowIndex 1, a third id lets index 2 be
        // shown. EnterTip rebuilds the list in record order at the next opening.
        imageStrList.push_back(offer->ID);
    }
    ShowImage(nowIndex + 1);
    if (!isShowLast(nowIndex)) Log::i("===========OnBtnNextTouch===========1");
}

void Window_AlreadyBuyTip::Btn_GoStore() {
    WindowManager::Instance().OpenWindow<Window_Store>();
    Close();
}

}  // namespace lantern

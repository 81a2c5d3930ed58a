/*
 * Sells gold for money and offers a little more for an ad or a rating. Each product button fills
 * its own texts and sends its purchase through IAPManager, whose callback leads to Deliver; the
 * promotion also counts down its time and hides itself at the end. The store window chooses
 * between the ad row and the rating row by the player's progress, and leaves offers and rewards to
 * the confirmation window.
 */
#include "shell/windows/store.h"

#include "core/log.h"
#include "engine/base/time.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "sdk/store/iap_manager.h"
#include "sdk/tools.h"
#include "shell/game_manager.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/extension.h"
#include "shell/ui/language_manager.h"
#include "shell/ui/sound_manager.h"
#include "shell/ui/ui_root.h"
#include "shell/windows/confirmation.h"

namespace lantern {

namespace {

constexpr int kPromotionProduct = 1;
constexpr std::int64_t kPromotionSeconds = 14400;
constexpr std::int64_t kAdWindowSeconds = 86400;
constexpr int kAdsPerWindow = 10;
constexpr int kAdGold = 1;
constexpr int kRatingGold = 2;

// Null when the path leads nowhere, which is how Awake tells a plain product from the promotion.
Text* TextAt(const Node& node, std::string_view path) {
    const Node* child = node.Find(path);
    return child ? child->GetComponent<Text>() : nullptr;
}

}  // namespace

void StoreItem::Describe(Schema<StoreItem>& schema) {
    schema.Field("productId", &StoreItem::productId);
}

void StoreItem::Awake() {
    mTitle = TextAt(GetNode(), "TitleText");
    mPrice = TextAt(GetNode(), "BtnBuy/MoneyText");
    mTimeText = TextAt(GetNode(), "TimeText");
    for (Button* button : GetNode().GetComponentsInChildren<Button>(true)) {
        button->OnClick().AddListener(*this, [this] { BuyProduct(); });
    }
    if (!mTimeText) return;

    const std::int64_t now = Time::UnixSeconds();
    // Without a saved "InstallTime" the full 14400 seconds are left; one saved 3600 seconds ago
    // leaves 10800.
    m_TimeLeft = GameDataManager::GetSettingTime("InstallTime", now) + kPromotionSeconds - now;
    m_WokeAt = Time::SinceStartup();
    // Exactly 0 seconds left gets past this check and is caught by the first Update.
    if (m_TimeLeft < 0 || GameDataManager::GetSetttingData("BuyPromotion", false)) GetNode().SetActive(false);
}

void StoreItem::OnEnable() {
    LanguageTitle();
    RefreshPrice();
}

void StoreItem::Update() {
    if (!mTimeText) return;
    // Counts on from Awake by the time since startup and doesn't read the calendar clock again.
    // With 10800 left at 5.0, the time 65.5 gives 10739.5, cut to 10739.
    const auto seconds = static_cast<std::int64_t>(static_cast<double>(m_TimeLeft) - (Time::SinceStartup() - m_WokeAt));
    if (seconds <= 0) return GetNode().SetActive(false);
    mTimeText->SetText(K_SDK::Tools::FormatTime1(seconds, false));
}

void StoreItem::LanguageTitle() {
    const int amount = IAPManager::Instance()->GetBuyNumByID(productId);
    mTitle->SetText(LanguageManager::Instance().GetAmountText(TextID::BtnBuyGold, amount));
}

void StoreItem::RefreshPrice() {
    mPrice->SetText(IAPManager::Instance()->GetProdectPrice(productId));
}

void StoreItem::BuyProduct() {
    SoundManager::Instance().PlayButtonEffect();
    IAPManager::Instance()->BuyProduct(productId, Guarded(*this, [this](bool success, const IAPResult& result) {
                                           if (!success) return Log::w("购买失败!");
                                           // Goes by the id in the result, not by the button's own
                                           // productId.
                                           Deliver(result.ID);
                                       }));
}

// A negative amount is an error, 0 is a product without gold, announced as the removal of ads, and
// a positive one is gold for the reward window.
void StoreItem::Deliver(int boughtId) {
    const int amount = IAPManager::Instance()->GetBuyNumByID(boughtId);
    if (amount < 0) return Log::e("------内购错误-------");
    if (amount == 0) return UIRoot::Instance().ShowFloatingText(TextID::BtnRemoveAd, true);
    if (boughtId == kPromotionProduct) {
        // Awake reads this mark, so the promotion stays hidden in later runs too.
        GameDataManager::SaveSetting("BuyPromotion", "1");
        GetNode().SetActive(false);
    }
    Log::e("------购买成功-------" + std::to_string(amount));
    Window_CW::Show().ShowRewardGold(amount);
}

void Window_Store::Describe(Schema<Window_Store>& schema) {
    schema.Extends<WindowBase>()
        .Field("m_TitleText", &Window_Store::m_TitleText)
        .Field("m_GoldCount", &Window_Store::m_GoldCount)
        .Field("m_BtnAppraiseText", &Window_Store::m_BtnAppraiseText)
        .Field("m_BtnFreeGoldText", &Window_Store::m_BtnFreeGoldText)
        .Field("m_MaskTrans", &Window_Store::m_MaskTrans)
        .Field("m_AppraiseGo", &Window_Store::m_AppraiseGo)
        .Field("m_FreeGold", &Window_Store::m_FreeGold)
        .Method("Btn_FreeGold", &Window_Store::Btn_FreeGold)
        .Method("Btn_Appraise", &Window_Store::Btn_Appraise);
}

void Window_Store::Init(WindowName name) {
    WindowBase::Init(name);
    UIRoot::Instance().KeepFullScreenSize(m_MaskTrans);
}

void Window_Store::Open() {
    CoveringWindow::Open();
    UniversalType();
    Extension::SetText(*m_TitleText, TextID::StoreTitle);
    // Has to follow UniversalType, which sets the same rows by the first mission and would undo
    // this.
    if (GameDataManager::GetSetttingData("BtnApriseOpen", false)) ShowRows(true);
}

void Window_Store::UniversalType() {
    Extension::SetText(*m_BtnAppraiseText, TextID::BtnAppraise);
    Extension::SetText(*m_BtnFreeGoldText, TextID::BtnFreeGold);
    RefreshTotalGold();
    ShowRows(GameManager::Instance().IsMissionPass(static_cast<int>(MissionName::Mission1)));
}

// Shows at most one of the two rows. Once ratingTime is true and the rating is done, both are
// hidden.
void Window_Store::ShowRows(bool ratingTime) {
    m_AppraiseGo->SetActive(ratingTime && !GameDataManager::IsAppraise());
    m_FreeGold->SetActive(!ratingTime);
}

void Window_Store::RefreshTotalGold() {
    m_GoldCount->SetText(std::to_string(GameDataManager::Gold()));
}

void Window_Store::Btn_FreeGold() {
    SoundManager::Instance().PlayButtonEffect();
    const std::int64_t now = GameDataManager::ServerTime() + static_cast<std::int64_t>(Time::SinceStartup());
    // The day runs from the press that opened it, not from midnight. If that was at 1000000, a
    // press at 1086400 still falls within it, and one at 1086401 starts a new day with a count of
    // 0.
    if (now - GameDataManager::GetSettingTime("ADTime", 0) > kAdWindowSeconds) {
        GameDataManager::SetAdCount(0);
        GameDataManager::SaveSetting("ADTime", std::to_string(now));
    }
    if (GameDataManager::AdCount() >= kAdsPerWindow) return Window_CW::Show().ShowAdEnough();
    Window_CW::Show().ShowADConfirm(kAdGold);
}

void Window_Store::Btn_Appraise() {
    SoundManager::Instance().PlayButtonEffect();
    Window_CW::Show().ShowAppraiseConfirm(kRatingGold);
}

}  // namespace lantern

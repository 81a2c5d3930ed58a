/*
 * Fills one shared window with a message or a question and runs the action behind the pressed
 * button. Show opens the window and another call fills it: Tell lays out a message with an OK
 * button, and Ask turns that into a yes-or-no question. Both replace the stored actions, so the
 * last call wins, and Answer closes the window before it runs the chosen one. The helpers at the
 * top do the work behind a yes, such as charging gold or paying for an ad.
 */
#include "shell/windows/confirmation.h"

#include "core/timers/coroutine_manager.h"
#include "engine/scene/schema.h"
#include "platform/device.h"
#include "sdk/ads/ad_const.h"
#include "sdk/ads/ad_manager.h"
#include "shell/game_manager.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/extension.h"
#include "shell/ui/language_manager.h"
#include "shell/ui/sound_manager.h"
#include "shell/ui/ui_root.h"
#include "shell/ui/window_manager.h"
#include "shell/windows/mission_tips.h"
#include "shell/windows/store.h"
#include "shell/windows/title.h"

namespace lantern {

namespace {

const LanguageManager& Texts() {
    return LanguageManager::Instance();
}

// The balance is tested when the player agrees, not when the question is put. A price equal to the
// balance passes; a higher one runs no callback and opens the window again with the shortage
// message.
void Charge(int price, const Action& bought) {
    if (GameDataManager::Gold() < price) return Window_CW::Show().ShowGoldNotEnough();
    if (bought) bought();
    GameDataManager::AddGold(-price);
}

void RefreshStoreGold() {
    if (const auto store = WindowManager::Instance().FindWindow<Window_Store>()) store->RefreshTotalGold();
}

void AnnounceGold(int amount) {
    RefreshStoreGold();
    UIRoot::Instance().ShowFloatingText(Texts().GetAmountText(TextID::RewardGold, amount), true);
}

void WatchAdFor(int amount) {
    AdManager& ads = *AdManager::Instance();
    if (!ads.IsRewardAdOk()) return UIRoot::Instance().ShowFloatingText(TextID::AdNotReady, true);
    // Gold and ad count change only on a rewarded end, so an ad that is broken off changes
    // neither.
    const auto ended = [amount](bool rewarded) {
        if (!rewarded) return;
        GameDataManager::AddGold(amount);
        GameDataManager::SetAdCount(GameDataManager::AdCount() + 1);
        AnnounceGold(amount);
    };
    ads.ShowRewardAd(ended);
}

void RateFor(int amount) {
    // The store's button stays for another second, in which it could be pressed again.
    if (GameDataManager::IsAppraise()) return;
    OpenURL(AdConst::LikeUrl());
    GameDataManager::AddGold(amount);
    GameDataManager::SetIsAppraise(true);
    // The gold is already paid; only the announcement waits. The store is looked up after the
    // delay rather than captured, as it may be gone by then.
    CoroutineManager::Instance().DelayStart(1.0f, [amount] {
        if (const auto store = WindowManager::Instance().FindWindow<Window_Store>()) store->HideAppraise();
        AnnounceGold(amount);
    });
}

}  // namespace

void Window_CW::Describe(Schema<Window_CW>& schema) {
    schema.Extends<WindowBase>()
        .Field("m_CWTitleText", &Window_CW::m_CWTitleText)
        .Field("m_CWContent", &Window_CW::m_CWContent)
        .Field("m_CWOKText", &Window_CW::m_CWOKText)
        .Field("m_CWYesText", &Window_CW::m_CWYesText)
        .Field("m_CWNoText", &Window_CW::m_CWNoText)
        .Field("m_CWYNGo", &Window_CW::m_CWYNGo)
        .Field("m_CWOkGo", &Window_CW::m_CWOkGo)
        .Field("m_MaskTrans", &Window_CW::m_MaskTrans)
        .Method("Btn_CWYes", &Window_CW::Btn_CWYes)
        .Method("Btn_CWCancel", &Window_CW::Btn_CWCancel);
}

Window_CW& Window_CW::Show() {
    return *WindowManager::Instance().OpenWindow<Window_CW>();
}

void Window_CW::Init(WindowName name) {
    WindowBase::Init(name);
    UIRoot::Instance().KeepFullScreenSize(m_MaskTrans);
}

// Clears both actions, so a caller that wants one sets it after this call; otherwise OK merely
// closes the window. A missing title blanks the one left by the previous use.
void Window_CW::Tell(std::optional<TextID> title, const std::string& content) {
    m_CWTitleText->SetText(title ? Texts().GetText(*title) : "");
    m_CWContent->SetText(content);
    Extension::SetText(*m_CWOKText, TextID::BtnYes);
    m_CWOkGo->SetActive(true);
    m_CWYNGo->SetActive(false);
    m_YesCallback = m_CancelCallback = nullptr;
}

void Window_CW::Ask(std::optional<TextID> title, const std::string& content, Action yes) {
    Tell(title, content);
    Extension::SetText(*m_CWYesText, TextID::BtnYes);
    Extension::SetText(*m_CWNoText, TextID::BtnCancel);
    m_CWOkGo->SetActive(false);
    m_CWYNGo->SetActive(true);
    // Set after Tell, which would clear it. Cancel has no action unless the caller adds one
    // afterwards.
    m_YesCallback = std::move(yes);
}

// By value, as the action may replace the one it came from.
void Window_CW::Answer(Action action) {
    SoundManager::Instance().PlayButtonEffect();
    Close();
    if (action) action();
}

void Window_CW::ShowSkipConfirm(int consumeNum, Action yesCallback) {
    // Asked even when the gold is short: with 20 gold and a price of 30 the question appears, and
    // a yes leads to the shortage message. ShowUseGoldConfirm goes there directly.
    Ask({}, Texts().GetPriceText(TextID::SkipContent, consumeNum),
        std::bind_front(Charge, consumeNum, std::move(yesCallback)));
    Extension::SetText(*m_CWYesText, TextID::BtnSkip);
}

void Window_CW::ShowUseGoldConfirm(int consumeNum, Action yesCallback) {
    if (GameDataManager::Gold() < consumeNum) return ShowGoldNotEnough();
    Ask({}, Texts().GetPriceText(TextID::UseGoldContent, consumeNum), [consumeNum, bought = std::move(yesCallback)] {
        Charge(consumeNum, bought);
        // Charge takes the price last, so the total is refreshed after it rather than in the
        // callback.
        if (const auto tips = WindowManager::Instance().FindWindow<Window_Tips>()) tips->RefreshGold();
    });
}

void Window_CW::ShowGoldNotEnough() {
    Tell({}, Texts().GetText(TextID::GoldNotEnough));
    Extension::SetText(*m_CWOKText, TextID::BtnGetGold);
    m_YesCallback = [] {
        if (const auto tips = WindowManager::Instance().FindWindow<Window_Tips>()) tips->Close();
        WindowManager::Instance().OpenWindow<Window_Store>();
    };
}

void Window_CW::ShowRewardGold(int num) {
    // Paid first, so that the total has changed by the time the store refreshes.
    GameDataManager::AddGold(num);
    RefreshStoreGold();
    Tell(TextID::CongratulationTitle, Texts().GetAmountText(TextID::RewardGold, num));
}

void Window_CW::ShowADConfirm(int num) {
    Ask(TextID::TrapedTitle, Texts().GetAmountText(TextID::AdRewardGold, num), [num] { WatchAdFor(num); });
}

void Window_CW::ShowAppraiseConfirm(int num) {
    Ask({}, Texts().GetAmountText(TextID::ApriseContent, num), [num] { RateFor(num); });
}

void Window_CW::ShowAdEnough() {
    Tell({}, Texts().GetText(TextID::AdEnough));
}

void Window_CW::ShowAdNotReady() {
    Tell({}, Texts().GetText(TextID::AdNotReady));
}

void Window_CW::ShowDeleteSave(Window_Start& title) {
    // The action keeps the title by reference until the player answers, hence Guarded.
    Ask({}, Texts().GetText(TextID::DeleteSaveContent), Guarded(title, [&title] { title.DeleteSave(); }));
}

void Window_CW::ShowConnectionFailed() {
    Tell(TextID::ConnectionFailedTitle, Texts().GetText(TextID::ConnectionFailedContent));
    UIRoot::Instance().CloseLoading(false);
}

void Window_CW::ShowCongratulation(Action selectFinishCallBack) {
    // Shared by both answers; yes just opens the URL before it. The cancel action is assigned
    // after Ask, which clears it through Tell.
    const Action leave = [finished = std::move(selectFinishCallBack)] {
        GameManager::Instance().BackToStart();
        if (finished) finished();
    };
    Ask(TextID::CongratulationTitle, Texts().GetText(TextID::CongratulationContent), [leave] {
        OpenURL(AdConst::LikeUrl());
        leave();
    });
    m_CancelCallback = leave;
}

void Window_CW::ShowResetConfirm(const Action& yesCallback) {
    // Runs straight away, leaving the texts and the stored actions alone.
    if (yesCallback) yesCallback();
}

}  // namespace lantern

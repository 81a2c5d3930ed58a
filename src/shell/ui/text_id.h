/*
 * Names the ids of the texts that the shell's code asks for; LanguageManager turns the number into
 * a decimal string and looks that up.
 */
#pragma once

namespace lantern {

// The shell's own texts. The number is the id in the text table.
enum class TextID {
    // SettingTitle is looked up as "101", so a number may change only together with its row in the
    // table.
    Language = 100,
    SettingTitle = 101,
    PurchaseSuccess = 102,
    PurchaseFailed = 103,
    TrapedTitle = 104,
    UseGoldContent = 105,
    AdRewardGold = 106,
    AdEnough = 107,
    AdNotReady = 108,
    SkipContent = 109,
    RewardGold = 110,
    GoldNotEnough = 111,
    ConnectionFailedTitle = 112,
    ConnectionFailedContent = 113,
    CongratulationTitle = 114,
    CongratulationContent = 115,
    // The numbers skip 116 and 117, so this value can't be left to count on from the one before.
    ApriseContent = 118,
    LanguageTitle = 119,
    SoundTitle = 120,
    Mission1 = 121,
    Mission2 = 122,
    Mission3 = 123,
    StoreTitle = 124,
    DeleteSaveContent = 125,
    TipTitle = 126,
    BtnRemoveAd = 201,
    BtnYes = 202,
    BtnCancel = 203,
    BtnBuyGold = 204,
    BtnFreeGold = 205,
    BtnGetGold = 206,
    BtnWatchAd = 207,
    BtnSkip = 208,
    BtnAppraise = 209,
    BtnRestry = 210,
    BtnBackToStart = 211,
};

}  // namespace lantern

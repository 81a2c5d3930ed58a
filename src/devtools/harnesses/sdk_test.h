#pragma once

#include <string>

#include "engine/ui/text.h"

// The harness of the SDK layer: start-up, ads, notifications and attribution events.
namespace lantern::K_SDK::Test {

// `text` is the label through which it reports. What it subscribes to ends with the label.
void Start(Text& text);

void Btn_ShowBanner();
void Btn_HideBanner();
void Btn_ShowInter();
void Btn_ShowCubeAd();
void Btn_HideCubeAd();
void Btn_ShowRewardAd();
void Btn_VungleRewardAd();
void Btn_ShowFeedAd();
void Btn_HideFeedAd();

void ShowWeb(const std::string& url);
void Btn_IsNotificationOpen();
void Btn_OpenNotificationSetting();

void Btn_InitBDTrack();
void Btn_loginEvent();
void Btn_updateLevelEvent();
void Btn_questEvent();
void Btn_checkoutEvent();
void Btn_purchaseEvent();
void Btn_EventV3();

inline constexpr int kGDTActionCount = 14;
void Btn_GDTActionTrack(int index);

}  // namespace lantern::K_SDK::Test

/*
 * Sends the game's events to the device's analytics service, and those that go through OnEvent
 * also to the back ends in State. The chapter and mission functions build an event name and pass
 * through OnEvent, whereas levels, advertisements, pages and payments call the service directly. A
 * back end receives only what is sent after it has registered, as nothing is stored for later.
 */
#include "sdk/analytics/analytics_ga.h"

#include "core/log.h"
#include "engine/io/preferences.h"
#include "platform/device.h"
#include "sdk/delay_call_action.h"

namespace lantern::AnalyticsGA {
namespace {

constexpr const char* kLevelKey = "talkingdatalevel";
constexpr float kSecondsUntilPaid = 0.1f;

struct State {
    std::vector<std::shared_ptr<IAnalytics>> regList;
};

AnalyticsService& Service() {
    return *Device::Instance().analytics;
}

// Walks a copy of the list, so a back end may register another from within its OnEvent without
// invalidating the loop. The newcomer is not in that copy and first hears the next call.
void TellBackEnds(const auto&... event) {
    for (const auto& backEnd : std::vector(App().Slot<State>().regList)) backEnd->OnEvent(event...);
}

void ReportUnlessEmpty(const char* eventId, const char* key, const std::string& value) {
    if (!value.empty()) Service().OnEvent(eventId, {{key, value}});
}

}  // namespace

void RegisterAnalytics(std::shared_ptr<IAnalytics> analytics) {
    App().Slot<State>().regList.push_back(std::move(analytics));
}

void OnEvent(const std::string& actionId, const AnalyticsParameters& parameters) {
    Service().OnEvent(actionId, parameters);
    TellBackEnds(actionId, parameters);
}

void OnEvent(const std::string& eventId) {
    OnEvent(eventId, {});
    TellBackEnds(eventId);
}

void Event(const std::string& eventId, const std::string& value) {
    OnEvent(eventId, {{"触发条件", value}});
    TellBackEnds(eventId, value);
}

void ChapterCompleted(const std::string& chapterID) {
    if (!chapterID.empty()) OnEvent("Chapter" + chapterID + "_Completed");
}

void OnBegin(const std::string& missionId) {
    OnEvent("任务开始_" + missionId);
}

void OnCompleted(const std::string& missionId) {
    OnEvent("任务完成_" + missionId);
}

void OnFailed(const std::string& missionId) {
    OnEvent("任务失败_" + missionId);
}

// Reports a level once per rise: with 5 stored, 5 is dropped, while 7 is sent and becomes the new
// mark.
void SetLevel(int level) {
    if (Preferences::Instance().GetInt(kLevelKey) >= level) return Log::i("当前统计等级小于旧等级,放弃上报");
    Service().OnEvent("等级", {{"Level", level}});
    Preferences::Instance().SetInt(kLevelKey, level);
}

void SkipGame(const std::string& eventID) {
    ReportUnlessEmpty("看广告", "跳过小游戏", eventID);
}

void BuyTip(const std::string& eventID) {
    ReportUnlessEmpty("看广告", "购买提示", eventID);
}

void OnEventReward(const std::string& parameter) {
    ReportUnlessEmpty("广告统计", "激励广告", parameter);
}

void OnPageBegin(const std::string& pageName) {
    Service().OnPageBegin(pageName);
}

void OnPageEnd(const std::string& pageName) {
    Service().OnPageEnd(pageName);
}

void OnPay(const std::string& orderId, int amount, const std::string& currencyType, const std::string& itemId,
           int itemCount) {
    const AnalyticsOrder order{orderId, amount, currencyType, {{itemId, itemId, itemId, amount, itemCount}}};
    Service().OnPlaceOrder(order, Service().DeviceId());
    // The order is captured by copy because the action runs after OnPay has returned and its local
    // order is gone.
    DelayCallAction::Instance().DelayAction(kSecondsUntilPaid,
                                            [order] { Service().OnOrderPaid(order, "pay", Service().DeviceId()); });
}

}  // namespace lantern::AnalyticsGA

#pragma once

#include <memory>
#include <string>

#include "platform/reporting.h"

namespace lantern {

// A further receiver of the game's events.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void Init() = 0;
    virtual void OnEvent(const std::string& actionId) = 0;
    virtual void OnEvent(const std::string& actionId, const std::string& value) = 0;
    virtual void OnEvent(const std::string& actionId, const AnalyticsParameters& parameters) = 0;
};

// How game code reports to the analytics service.
namespace AnalyticsGA {

void RegisterAnalytics(std::shared_ptr<IAnalytics> analytics);

// These also reach every registered back end: all but the first twice, with parameters and then in their own form.
void OnEvent(const std::string& actionId, const AnalyticsParameters& parameters);
void OnEvent(const std::string& eventId);
void Event(const std::string& eventId, const std::string& value);
void ChapterCompleted(const std::string& chapterID);
void OnBegin(const std::string& missionId);
void OnCompleted(const std::string& missionId);
void OnFailed(const std::string& missionId);

// These reach the service alone.
void SetLevel(int level);  // only one above the highest so far
void SkipGame(const std::string& eventID);
void BuyTip(const std::string& eventID);
void OnEventReward(const std::string& parameter);
void OnPageBegin(const std::string& pageName);
void OnPageEnd(const std::string& pageName);
void OnPay(const std::string& orderId, int amount, const std::string& currencyType, const std::string& itemId,
           int itemCount);

}  // namespace AnalyticsGA
}  // namespace lantern

#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace lantern {

using AnalyticsValue = std::variant<std::string, int>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// A purchase, as the analytics service wants to hear of it.
struct AnalyticsOrder {
    struct Item {
        std::string id;
        std::string category;
        std::string name;
        int price = 0;
        int count = 0;
    };

    std::string id;
    int amount = 0;
    std::string currency;
    std::vector<Item> items;
};

// The client of the game-analytics service. It ignores reports until it is started.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void Start(const std::string& appId, const std::string& channel, const std::string& custom) = 0;

    // The same text in every run on this device, whether or not the service is started.
    virtual std::string DeviceId() = 0;

    virtual void OnEvent(const std::string& eventId, const AnalyticsParameters& parameters) = 0;
    virtual void OnPageBegin(const std::string& page) = 0;
    virtual void OnPageEnd(const std::string& page) = 0;
    virtual void OnPlaceOrder(const AnalyticsOrder& order, const std::string& deviceId) = 0;
    virtual void OnOrderPaid(const AnalyticsOrder& order, const std::string& payType, const std::string& deviceId) = 0;
};

// The client of the crash-reporting service.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void Start(const std::string& appId) = 0;
};

}  // namespace lantern

#pragma once

#include "platform/reporting.h"

namespace lantern {

// Analytics that go to the log and no further.
class LoggedAnalytics : public AnalyticsService {
public:
    void Start(const std::string& appId, const std::string& channel, const std::string& custom) override;
    std::string DeviceId() override;
    void OnEvent(const std::string& eventId, const AnalyticsParameters& parameters) override;
    void OnPageBegin(const std::string& page) override { Report("page begins " + page); }
    void OnPageEnd(const std::string& page) override { Report("page ends " + page); }
    void OnPlaceOrder(const AnalyticsOrder& order, const std::string& deviceId) override;
    void OnOrderPaid(const AnalyticsOrder& order, const std::string& payType, const std::string& deviceId) override;

private:
    void Report(const std::string& what) const;

    bool m_Started = false;
};

// A crash reporter with nobody to report to.
class LoggedCrashReporter : public CrashReporter {
public:
    void Start(const std::string& appId) override;
};

}  // namespace lantern

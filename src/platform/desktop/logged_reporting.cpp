/*
 * Writes what the game reports to the log, one line for each call. The analytics lines pass
 * through Report, which drops them until Start has been called, while DeviceId answers at once
 * from DesktopSystem.
 */
#include "platform/desktop/logged_reporting.h"

#include <fmt/core.h>

#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_system.h"

namespace lantern {

void LoggedAnalytics::Start(const std::string&, const std::string& channel, const std::string&) {
    // Set before the report below, which would otherwise be dropped.
    m_Started = true;
    Report("started for " + channel);
}

std::string LoggedAnalytics::DeviceId() {
    return DesktopSystem::DeviceId();
}

void LoggedAnalytics::OnEvent(const std::string& eventId, const AnalyticsParameters& parameters) {
    std::string line = "event " + eventId;
    for (const auto& parameter : parameters) {
        // A value is a string or an int, and the generic lambda formats either. Event "win" with
        // the parameter "level" of 3 reads "event win level=3".
        line += std::visit([&](const auto& value) { return fmt::format(" {}={}", parameter.first, value); },
                           parameter.second);
    }
    Report(line);
}

void LoggedAnalytics::OnPlaceOrder(const AnalyticsOrder& order, const std::string&) {
    Report(fmt::format("order {} placed for {} {}", order.id, order.amount, order.currency));
}

void LoggedAnalytics::OnOrderPaid(const AnalyticsOrder& order, const std::string& payType, const std::string&) {
    Report(fmt::format("order {} paid by {}", order.id, payType));
}

void LoggedAnalytics::Report(const std::string& what) const {
    if (m_Started) LogInPlaceOfDevice("Analytics: " + what);
}

void LoggedCrashReporter::Start(const std::string&) {
    LogInPlaceOfDevice("Crash reporting: started, and sends nothing");
}

}  // namespace lantern

#pragma once

#include <cstdint>
#include <string>

namespace lantern::K_SDK {

// The trusted clock. It starts on the device's time, asks HTTP and NTP sources once the network is reachable, and is
// trusted for the rest of the run as soon as two of them agree. Read the time through Tools::GetNowTimeStamp.
class GetServerTime {
public:
    static constexpr const char* kUtcOffsetKey = "utcOffset";

    // Starts the clock; only the first call does anything. It is also a load hook, after the scene.
    static void DataStandardTime();

    // Adopts an agreed time, in Unix seconds.
    static void SetGetTime(std::int64_t serverTime);

    static void GetHttpTime();
    static void GetNtpTime();

    // The device's time, to the nearest second.
    static std::int64_t LocalTime();
    static bool HaveNetWork();

    // The Unix time at which the application started; 0 until the clock does.
    static std::int64_t NTPServerTime();
    static void SetNTPServerTime(std::int64_t value);

    static bool IsGetServerTime();
    static void SetIsGetServerTime(bool value);

    // Seconds, in whole hours. One east of Greenwich is kept for good; any other is taken again at every start.
    static int UTC_Offset();
    static void SetUTC_Offset(int value);
};

namespace ServerTimeUtil {

// Takes a source's latest sample. The earliest source that is within 100 seconds of another sets the clock.
void AddTime(const std::string& timeUrl, std::int64_t seconds);

}  // namespace ServerTimeUtil
}  // namespace lantern::K_SDK

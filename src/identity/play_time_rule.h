#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lantern {

// The holiday calendar, with days as "yyyyMMdd".
struct HolidayAndNotRestDay {
    static void JsonFields(auto& self, auto field) {
        field("holiday", self.holiday);
        field("notrestday", self.notrestday);
    }

    std::vector<std::string> holiday;
    std::vector<std::string> notrestday;  // working days that make up for a holiday
};

// The calendar service's last reply, which is good for the rest of that local day even if it was a failure.
struct LocalHolidayAndNotRestDay {
    static void JsonFields(auto& self, auto field) {
        field("getTime", self.getTime);
        field("msg", self.msg);
    }

    std::int64_t getTime = 0;
    std::string msg;
};

// Minors may play from 20:00 to 20:59 on holidays, and on Fridays, Saturdays and Sundays that are not working days.
// The trusted clock gives the time, and with no calendar the answer is no. It comes at once unless one must be fetched.
void AskWhetherMinorsMayPlay(std::function<void(bool mayPlay)> answer);

}  // namespace lantern

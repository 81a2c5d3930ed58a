/*
 * `Advance` moves all the frame clocks together, once per call, and the getters return what it
 * stored, so a time read twice between two calls is the same. The calendar functions instead ask
 * the device, or the setup's replacements, each time.
 */
#include "engine/base/time.h"

#include <algorithm>
#include <ctime>

#include "engine/application.h"
#include "engine/application_setup.h"

namespace lantern::Time {
namespace {

// After a stall the game carries on from where it was, rather than jumping ahead.
constexpr float kLongestStep = 1.0f;

struct State {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double sinceStartup = 0;
    std::int64_t frameCount = 0;
};

State& Clocks() {
    return App().Slot<State>();
}

}  // namespace

float Delta() {
    return Clocks().delta;
}
float UnscaledDelta() {
    return Clocks().unscaledDelta;
}
double Now() {
    return Clocks().now;
}
double SinceStartup() {
    return Clocks().sinceStartup;
}
std::int64_t FrameCount() {
    return Clocks().frameCount;
}
float Scale() {
    return Clocks().scale;
}
void SetScale(float scale) {
    // Game time can stand still but not run backwards.
    Clocks().scale = std::max(scale, 0.0f);
}

std::chrono::system_clock::time_point DeviceClock() {
    const auto& clock = App().Setup().deviceClock;
    return clock ? clock() : std::chrono::system_clock::now();
}

std::int64_t UnixSeconds() {
    return std::chrono::system_clock::to_time_t(DeviceClock());
}

std::chrono::seconds UtcOffset(std::chrono::system_clock::time_point moment) {
    if (const auto& fixed = App().Setup().utcOffset) return *fixed;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset in force at `moment`, daylight saving included.
    return std::chrono::seconds(local.tm_gmtoff);
}

void Advance(float realSeconds, float secondsPaused) {
    State& clocks = Clocks();
    clocks.unscaledDelta = std::min(realSeconds, kLongestStep);
    clocks.delta = clocks.unscaledDelta * clocks.scale;
    clocks.now += clocks.delta;
    // Takes the full time, uncapped and unscaled. With 3 real seconds, 10 paused and scale 0.5,
    // this grows by 13 but `now` by only 0.5.
    clocks.sinceStartup += realSeconds + secondsPaused;
    ++clocks.frameCount;
}

}  // namespace lantern::Time

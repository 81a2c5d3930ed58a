#pragma once

#include <chrono>
#include <cstdint>

// The application's clocks, in seconds. Game time is real time multiplied by the time scale.
namespace lantern::Time {

float Delta();  // game time since the last frame
float UnscaledDelta();
double Now();           // game time since the start
double SinceStartup();  // real time since the start
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

// The device's calendar clock, and how far its local time is ahead of it at that moment.
std::chrono::system_clock::time_point DeviceClock();
std::int64_t UnixSeconds();
std::chrono::seconds UtcOffset(std::chrono::system_clock::time_point moment = DeviceClock());

// For the application's frame loop.
void Advance(float realSeconds, float secondsPaused);

}  // namespace lantern::Time

/*
 * Turns the registry's clock into frame time. BeginFrame reads the clock once and updates one
 * shared record, from which the frame getters answer; the remaining getters ask the clock on every
 * call. The clock must be provided before the record is first used, because creating the record
 * reads it.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <ctime>

#include "engine/core/Registry.h"

namespace Velloran {
namespace {

/// After a longer hitch the game goes on from where it was instead of leaping ahead.
constexpr double LongestFrame = 1.0 / 3;

struct FrameTime {
    int Count = 0;
    double Started = Time::RealSeconds();
    double UnscaledDelta = 0;
    double Delta = 0;
    double Game = 0;
    float Scale = 1;
};

FrameTime& Frame() {
    return Registry::Get<FrameTime>();
}

}  // namespace

double SystemClock::RealSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

UtcTime SystemClock::UtcNow() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

namespace Time {

int FrameCount() {
    return Frame().Count;
}

float DeltaTime() {
    return static_cast<float>(Frame().Delta);
}

float UnscaledDeltaTime() {
    return static_cast<float>(Frame().UnscaledDelta);
}

double GameTime() {
    return Frame().Game;
}

void SetTimeScale(float scale) {
    Frame().Scale = scale;
}

double RealSeconds() {
    return Registry::Get<Clock>().RealSeconds();
}

UtcTime UtcNow() {
    return Registry::Get<Clock>().UtcNow();
}

std::chrono::seconds UtcOffset() {
    return Registry::Get<Clock>().UtcOffset();
}

LocalTime LocalNow() {
    return LocalTime(UtcNow().time_since_epoch() + UtcOffset());
}

void BeginFrame() {
    FrameTime& frame = Frame();
    const double now = RealSeconds();
    // A gap of 2 seconds counts as 0.333, and at a scale of 0.5 the game then advances by 0.167.
    frame.UnscaledDelta = std::min(now - frame.Started, LongestFrame);
    frame.Delta = frame.UnscaledDelta * frame.Scale;
    frame.Game += frame.Delta;
    // Takes the true time, not the capped one, so the rest of a long gap is dropped instead of
    // spilling into later frames.
    frame.Started = now;
    ++frame.Count;
}

void SkipToNow() {
    // Moves the starting point alone; the count, deltas and game time keep their values.
    Frame().Started = RealSeconds();
}

}  // namespace Time
}  // namespace Velloran

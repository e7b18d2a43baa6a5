/*
 * Two components that gather over frames and rewrite their text once more than a second has
 * passed, one with frame rates and the other with texture memory.
 */
#include "debug/overlay/DebugReadouts.h"

#include "app/MainBus.h"
#include "catalogue/cache/CacheSystem.h"
#include "debug/DebugText.h"
#include "engine/core/Time.h"
#include "painting/GamingModel.h"

namespace Velloran {
namespace {

constexpr float RefreshSeconds = 1;

}  // namespace

void DebugFpsController::OnUpdate() {
    const float frameTime = Time::DeltaTime();
    // A frame of no length would divide by zero below, so it is not counted.
    if (frameTime <= 0) {
        return;
    }
    const float rate = 1 / frameTime;
    _tally.Seconds += frameTime;
    ++_tally.Frames;
    // The average is taken over the rates and not over the time: frames of 10 and 30 ms give (100
    // + 33.3) / 2 = 66.7, not 50.
    _tally.Sum += rate;
    _tally.Min = std::min(_tally.Min, rate);
    _tally.Max = std::max(_tally.Max, rate);
    if (_tally.Seconds > RefreshSeconds) {
        _text->SetText(fmt::format("{:.1f}\n{:.1f}\n{:.1f}", _tally.Sum / _tally.Frames, _tally.Min, _tally.Max));
        _tally = {};
    }
}

void DebugRamController::OnUpdate() {
    // The services fetched below are not asked for before the framework is ready.
    if (!MainBus::FrameworkReady().IsCompleted()) {
        return;
    }
    _timer += Time::DeltaTime();
    if (_timer > RefreshSeconds) {
        const CacheSystem& cache = MainBus::Get<CacheSystem>();
        const float thumbnails = cache.DebugGetUsageRam();
        const float picture = MainBus::Get<GamingModel>().DebugGetUsageRam();
        _text->SetText(fmt::format("GRAM Pool Debug\nThumbs: {} - {}\nGaming: {}\nTotals:   {}",
                                   MegabytesText(thumbnails), cache.DebugGetThumbCount(), MegabytesText(picture),
                                   MegabytesText(picture + thumbnails)));
        _timer = 0;
    }
}

}  // namespace Velloran

/*
 * Fades the finished image away, fills the areas of the saved history one by one and fades the
 * image in again. The run is a coroutine that checks after its waits whether it may go on. A new
 * start, `Abandon` or destruction ends it without counting, while `Stop` only clears `_isPlaying`,
 * so that the run leaves its loop and still does the counting and the fade.
 */
#include "screens/result/Replay.h"

#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "painting/GamingModel.h"
#include "painting/render/GamingAreasRenderer.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {
namespace {

constexpr float FadeSeconds = 0.5f;
/// A large picture takes about this long. A small one is over sooner, since every frame fills at least one area.
constexpr float WholeMilliseconds = 6000;
constexpr float WatchedMilliseconds = 1.5f;

void CountAsWatched(float milliseconds, float share) {
    AppModel& app = MainBus::Get<AppModel>();
    app.SetCurrentReplayCount(app.CurrentReplayCount() + 1);
    EventTracker::ResultShowReplay(milliseconds, RoundToInt(share * 100));
    // The count was raised above, so 1 means the first replay.
    if (app.IsFirst24Hours() && app.CurrentReplayCount() == 1) {
        EventTracker::WatchReplayFirst24Hours();
    }
}

}  // namespace

Replay::Replay(Handle<GamingAreasRenderer> renderer, Handle<RawImage> finished)
    : _renderer(std::move(renderer)), _finished(std::move(finished)) {}

Task<> Replay::Start() {
    const GamingModel& gaming = MainBus::Get<GamingModel>();
    // A copy, since the run spans many frames, in which the current level can change.
    const std::vector<int> history = gaming.CurrentLevelData->LevelSave.LevelPlaybackIndex;
    if (history.empty()) {
        co_return;
    }
    const auto isOver = [this, run = ++_run] { return run != _run || IsDestroyed(); };
    const float frameMilliseconds = std::trunc(Time::UnscaledDeltaTime() * 1000);
    SetPlaying(true);
    _renderer->ResetFillArea();
    co_await FadeFinished(0);

    const float delay = WholeMilliseconds / history.size();
    float replayTime = 0;
    float batch = 0;
    int count = 0;
    for (auto index = history.begin(); index != history.end() && _isPlaying && !isOver(); ++index) {
        const auto area = gaming.LevelAreas().find(*index);
        if (area == gaming.LevelAreas().end()) {
            continue;
        }
        _renderer->FillAreaFromNumber(area->second);
        ++count;
        batch += delay;
        // With 3000 steps `delay` is 2 ms, so at 16 ms a frame nine areas are filled before the
        // wait. With 200 steps it is 30 ms, and each area gets a wait of its own.
        if (batch > frameMilliseconds) {
            replayTime += std::exchange(batch, 0);
            co_await Delay(1);
        }
    }
    if (isOver()) {
        co_return;
    }
    // `replayTime` holds full batches only, so a run stopped during the first fade has 0 here and
    // does not count.
    if (replayTime > WatchedMilliseconds) {
        CountAsWatched(replayTime, static_cast<float>(count) / history.size());
    }
    co_await FadeFinished(1);
    if (!isOver()) {
        SetPlaying(false);
    }
}

void Replay::Abandon() {
    ++_run;
    SetPlaying(false);
    Tween::KillAllOf(*_finished);
}

void Replay::SetPlaying(bool playing) {
    _isPlaying = playing;
    PlayingChanged.Emit(playing);
}

Task<> Replay::FadeFinished(float alpha) {
    Tween::KillAllOf(*_finished);
    return Tweens::Fade(_finished, alpha, FadeSeconds).Completion();
}

}  // namespace Velloran

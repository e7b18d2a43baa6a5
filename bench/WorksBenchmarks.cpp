/*
 * Compares saving the whole gallery with packing its fill histories alone, by wall-clock time. It
 * fills the gallery model with 500 works, then in each iteration times the call that starts a
 * save, waits for that save to end, and times the packing. Only the save counts as the iteration's
 * time; the packing enters through the `ratio` counter.
 */
#include <chrono>
#include <numeric>

#include <benchmark/benchmark.h>
#include <msgpack.hpp>

#include "app/MainBus.h"
#include "engine/core/Random.h"
#include "painting/works/GallerySystem.h"
#include "support/GameHarness.h"

namespace Velloran {
namespace {

constexpr int WorkCount = 500;
constexpr int FillCount = 2000;

template <class Work>
double SecondsOf(Work work) {
    // A steady clock, since a change of the system time must not show up in a duration.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// What a save costs the main thread; the ratio is to packing the bare fill histories.
void SaveWorks(benchmark::State& state) {
    GameHarness game;
    game.StartUntilReady();
    std::vector<std::vector<int>> histories(WorkCount, std::vector<int>(FillCount));
    for (int index = 0; std::vector<int> & history : histories) {
        std::iota(history.begin(), history.end(), 0);
        std::ranges::shuffle(history, Random::Instance().Fork());
        const std::string uuid = fmt::format("{:032x}", index++);
        MainBus::Get<GalleryModel>().UpdateLevel(
            std::make_shared<LevelData>(LevelData{.LevelUuid = uuid,
                                                  .LevelDataUrl = "https://localhost/packages/" + uuid + ".zip",
                                                  .LevelThumbUrl = "https://localhost/thumbnails/" + uuid + ".webp",
                                                  .LevelSave = {.LevelRate = 50, .LevelPlaybackIndex = history}}));
    }

    double saving = 0;
    double packing = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Optional, so that the task outlives the timed lambda and can be awaited after the clock
        // has stopped.
        std::optional<Task<bool>> saved;
        const double seconds = SecondsOf([&] { saved = MainBus::Get<GallerySystem>().SaveGalleryData(); });
        state.SetIterationTime(seconds);
        saving += seconds;
        // Keeps the rest of the save out of both timings, and from running on into the packing.
        game.Await(*saved);
        packing += SecondsOf([&] {
            msgpack::sbuffer buffer;
            msgpack::pack(buffer, histories);
            benchmark::DoNotOptimize(buffer.data());
        });
    }
    // A ratio of totals, not a mean of ratios: saves of 2 and 4 ms against packings of 1 and 2 ms
    // give 6 / 3 = 2.
    state.counters["ratio"] = saving / packing;
}

BENCHMARK(SaveWorks)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace Velloran

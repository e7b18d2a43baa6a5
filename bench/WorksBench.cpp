/*
 * Measures how much of the main thread's time it takes to start saving a gallery of 500 works with
 * 2,000 fills each. The works are put into the gallery model once, and each iteration then
 * alternates a save with a plain msgpack packing of the same histories. Both are timed by the
 * thread's processor time, so their ratio shows what the save adds to the packing.
 */
#include <numeric>

#include <msgpack.hpp>

#include "Measure.h"
#include "app/MainBus.h"
#include "engine/core/Random.h"
#include "painting/works/GallerySystem.h"
#include "support/GameHarness.h"

namespace Velloran::Bench {
namespace {

constexpr int WorkCount = 500;
constexpr int FillCount = 2000;

/// What a save costs the main thread; the ratio is to packing the bare fill histories.
void SaveWorks(benchmark::State& state) {
    GameHarness game;
    game.StartUntilReady();
    std::vector<std::vector<int>> histories(WorkCount, std::vector<int>(FillCount));
    for (int index = 0; std::vector<int> & history : histories) {
        std::iota(history.begin(), history.end(), 0);
        // Shuffled, so that the indices are packed in no helpful order.
        std::ranges::shuffle(history, Random::Instance().Fork());
        // Padded to 32 hexadecimal digits, so each work has its own key: index 255 ends in `ff`
        // after thirty zeros.
        const std::string uuid = fmt::format("{:032x}", index++);
        MainBus::Get<GalleryModel>().UpdateLevel(
            std::make_shared<LevelData>(LevelData{.LevelUuid = uuid,
                                                  .LevelDataUrl = "https://localhost/packages/" + uuid + ".zip",
                                                  .LevelThumbUrl = "https://localhost/thumbnails/" + uuid + ".webp",
                                                  .LevelSave = {.LevelRate = 50, .LevelPlaybackIndex = history}}));
    }

    const auto save = [&] {
        std::optional<Task<bool>> saved;
        const double seconds = ThreadSecondsOf([&] { saved = MainBus::Get<GallerySystem>().SaveGalleryData(); });
        // Outside the timed part, yet needed: the save must end before the next one starts.
        game.Await(*saved);
        return seconds;
    };
    const auto pack = [&] {
        msgpack::sbuffer buffer;
        msgpack::pack(buffer, histories);
        benchmark::DoNotOptimize(buffer.data());
    };
    MeasureAgainstFloor(state, save, [&] { return ThreadSecondsOf(pack); }, 1.5);
}

BENCHMARK(SaveWorks)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace Velloran::Bench

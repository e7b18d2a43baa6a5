#include <chrono>
#include <ctime>

#include <benchmark/benchmark.h>

#include "app/state/GameSettings.h"
#include "engine/ui/Canvas.h"
#include "support/Pages.h"

namespace Velloran {
namespace {

constexpr float FlingSpeed = 6000;
/// Enough to cross the longest list once.
constexpr int Frames = 3600;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

int CountTiles(const Node& node) {
    int count = node.Get<LevelItemController>() ? 1 : 0;
    for (const Handle<Node>& child : node.Children()) {
        count += CountTiles(*child);
    }
    return count;
}

/// One frame of a fling that runs to and fro through so many pictures, whose thumbnails are on the disk: the main
/// thread's work, and the drawing.
void ScrollLibrary(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    GameHarness game;
    for (int index = 0; index < count; ++index) {
        Pages::AddTinyPicture(game, fmt::format("scroll-{}", index));
    }
    Pages::UseBlankThumbnails(game);
    game.StartUntilHome();
    const float rowHeight = Pages::TileOf(game, "Library", fmt::format("scroll-{}", count - 1)).Height();
    game.Drag({270, 200}, {270, 800});
    ScrollView& grid = Pages::LibraryGrid(game);
    const float end = rowHeight * static_cast<float>(count) / 2 - grid.GetNode().Height();

    float speed = FlingSpeed;
    const auto fling = [&] {
        const float position = grid.Content().AnchoredPosition().y;
        speed = position >= end ? -FlingSpeed : position <= rowHeight ? FlingSpeed : speed;
        grid.Velocity.y = speed;
        game.Step();
    };
    while (speed > 0) {
        fling();
    }

    GraphicsDevice& device = GraphicsDevice::Instance();
    game.Screenshot();
    double logicSeconds = 0;
    for (auto _ : state) {
        const double stepStart = ThreadSeconds();
        fling();
        const double logic = ThreadSeconds() - stepStart;
        const auto drawStart = std::chrono::steady_clock::now();
        Canvas::DrawAll();
        device.ReadPixels(device.BackBuffer(), PixelRect{0, 0, 1, 1});
        state.SetIterationTime(logic +
                               std::chrono::duration<double>(std::chrono::steady_clock::now() - drawStart).count());
        logicSeconds += logic;
    }
    grid.StopMovement();
    game.Advance(1);

    const int tiles = CountTiles(game.Get("Library"));
    const int textures = RenderTextureMgr::Instance().Count();
    const int budget = GameSettings::Instance().ThumbTextureCacheMax;
    state.counters = {{"logic_ms", benchmark::Counter(logicSeconds * 1000, benchmark::Counter::kAvgIterations)},
                      {"tiles", tiles},
                      {"textures", textures},
                      {"budget", budget}};
    if (textures > budget + tiles) {
        state.SkipWithError("More thumbnails are alive than the budget and the tiles account for");
    }
}
BENCHMARK(ScrollLibrary)->Arg(48)->Arg(2000)->Iterations(Frames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Velloran

#include "Measure.h"
#include "app/state/GameSettings.h"
#include "support/Pages.h"

namespace Velloran::Bench {
namespace {

constexpr float FlingSpeed = 6000;
/// Enough to cross the longest list once.
constexpr int Frames = 3600;

int CountTiles(const Node& node) {
    int count = node.Get<LevelItemController>() ? 1 : 0;
    for (const Handle<Node>& child : node.Children()) {
        count += CountTiles(*child);
    }
    return count;
}

struct FlingCost {
    /// The means for one frame: the main thread's work, and that with the drawing.
    double LogicSeconds = 0;
    double FrameSeconds = 0;
    // What is alive afterwards.
    int Tiles = 0;
    int Textures = 0;
    int Budget = 0;
};

/// A fling that runs to and fro through so many pictures, whose thumbnails are on the disk.
FlingCost FlingThrough(int count) {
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

    game.Screenshot();
    FlingCost cost;
    for (int frame = 0; frame < Frames; ++frame) {
        const double logic = ThreadSecondsOf(fling);
        cost.LogicSeconds += logic / Frames;
        cost.FrameSeconds += (logic + SecondsOf(DrawFrame)) / Frames;
    }
    grid.StopMovement();
    game.Advance(1);
    cost.Tiles = CountTiles(game.Get("Library"));
    cost.Textures = RenderTextureMgr::Instance().Count();
    cost.Budget = GameSettings::Instance().ThumbTextureCacheMax;
    return cost;
}

/// One frame of a fling through 2,000 pictures; the ratio is to one through 48.
void ScrollLibrary(benchmark::State& state) {
    FlingCost many;
    const auto throughMany = [&many] { return (many = FlingThrough(2000)).FrameSeconds; };
    MeasureAgainstFloor(state, throughMany, [] { return FlingThrough(48).FrameSeconds; }, 1.2);
    state.counters["logic_ms"] = many.LogicSeconds * 1000;
    ReportAtMost(state, "textures", many.Textures, many.Budget + many.Tiles);
}
BENCHMARK(ScrollLibrary)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Velloran::Bench

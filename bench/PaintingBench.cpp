#include <thread>

#include "Measure.h"
#include "app/MainBus.h"
#include "app/graphics/GCMgr.h"
#include "app/state/CacheMgr.h"
#include "app/state/GameSettings.h"
#include "engine/FrameLoop.h"
#include "engine/gfx/ImageCodec.h"
#include "painting/GamingSystem.h"
#include "painting/load/PictureFiles.h"
#include "painting/page/ColorSampler.h"
#include "painting/page/GamingController.h"
#include "pictures/Specimens.h"
#include "support/Pages.h"
#include "support/PainterDriver.h"

namespace Velloran::Bench {
namespace {

/// The game on its home page, with the mosaic of that many areas loaded.
struct LoadedMosaic {
    explicit LoadedMosaic(std::int64_t areas) : Uuid(fmt::format("areas-{}", areas)) {
        Game.StartUntilHome();
        CacheMgr::Instance().SetInt(PreferenceKey::GamingGuideOne, 1);
        Player.Load(Player.Record(Uuid));
    }

    /// On the painting page, with half the groups filled and the numbers showing.
    void OpenHalfPainted() {
        const std::vector<LevelGroupData>& groups = Model().LevelGroups();
        for (const LevelGroupData& group : std::span(groups).first(groups.size() / 2)) {
            for (const LevelAreaData* area : group.Regions) {
                Model().CurrentLevelData->LevelSave.LevelPlaybackIndex.push_back(area->Source.Index);
            }
        }
        Player.Load(Model().CurrentLevelData);
        Player.Open(Uuid);
        Game.Get("Game/Numbers").Get<SingleMeshNumberRenderer>()->UpdateNumberAlpha(1);
        Game.Step();
    }

    GamingAreasRenderer& Areas() const { return *Game.Get("Game/Areas").Get<GamingAreasRenderer>(); }
    static GamingModel& Model() { return PainterDriver::Model(); }

    std::string Uuid;
    GameHarness Game;
    PainterDriver Player{Game};
};

/// From the request to `Completed`, on local files, with frames unthrottled; the ratio is to decoding and uploading the
/// three layers one after another. Both begin as a player does, with the last picture's memory given back to the
/// system, and end with three layers on the device.
void OpenPicture(benchmark::State& state) {
    LoadedMosaic mosaic(state.range(0));
    GamingModel& model = LoadedMosaic::Model();
    GamingSystem& system = MainBus::Get<GamingSystem>();
    const auto open = [&] {
        system.LoadLevelAlways(model.CurrentLevelData);
        while (model.LoadStatus() == LevelLoadStatus::Loading) {
            FrameLoop::Instance().Step();
            // Idle frames must not take a processor from the decoders.
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        FinishRasterising(*model.TextureColored());
    };
    const PictureFiles files = *PictureFiles::Of(*model.CurrentLevelData);
    std::vector<TexturePtr> layers;
    const auto decodeInTurn = [&] {
        for (const Path& layer : {files.Outline, files.Stencil, files.Colored}) {
            layers.push_back(Texture::Create(*ImageCodec::Decode(**FileSystem::Instance().Read(layer))));
        }
    };
    const auto afresh = [&](const std::function<void()>& work) {
        layers.clear();
        system.ClearLevelMemory(true);
        GCMgr::Instance().GCCollect();
        return SecondsOf(work);
    };
    MeasureAgainstFloor(state, [&] { return afresh(open); }, [&] { return afresh(decodeInTurn); }, 1);
}

/// A whole frame, with numbers showing and a splash running; the ratio is to a bare draw of every area's quad with a
/// shader that only tests the stencil.
void PaintingFrame(benchmark::State& state) {
    LoadedMosaic mosaic(state.range(0));
    mosaic.OpenHalfPainted();
    GamingAreasRenderer& areas = mosaic.Areas();
    const auto frame = [&] {
        if (!areas.IsSplashing()) {
            areas.FillAreaFromNumber(LoadedMosaic::Model().LevelAreas().at(1));
        }
        mosaic.Game.Step();
        DrawFrame();
    };
    Material bare = *areas.GetMaterial();
    bare.SetShader(Shader::Find("StencilTest"));
    const auto drawQuads = [&] {
        GraphicsDevice& device = GraphicsDevice::Instance();
        device.Clear(device.BackBuffer(), {});
        device.Draw(device.BackBuffer(), *areas.GetMesh(), bare, {.Transform = areas.GetNode().LocalToWorld()});
        FinishRasterising();
    };
    frame();
    drawQuads();
    MeasureAgainstFloor(state, [&] { return SecondsOf(frame); }, [&] { return SecondsOf(drawQuads); }, 4);
}

/// The widest ring search, which finds nothing.
void TapMiss(benchmark::State& state) {
    LoadedMosaic mosaic(state.range(0));
    const GamingModel& model = LoadedMosaic::Model();
    const LevelGroupData elsewhere;
    const auto search = [&] {
        benchmark::DoNotOptimize(ColorSampler(*model.LevelStencils, model.LevelAreas(), &elsewhere)
                                     .SampleAtPositionWithZoomScale({0.5f, 0.5f}, model.GamingRenderConfig.MinScale));
    };
    MeasureAgainstLimit(state, [&] { return SecondsOf(search); }, 0.25);
}

/// A tap, and the frame after it. The figure is the most that the process holds meanwhile, the content service
/// included.
void PaintingMemory(benchmark::State& state) {
    LoadedMosaic mosaic(state.range(0));
    // Forgets what earlier benchmarks have left on the heap.
    GCMgr::Instance().GCCollect();
    mosaic.OpenHalfPainted();
    double most = 0;
    for ([[maybe_unused]] auto iteration : state) {
        state.SetIterationTime(SecondsOf([&] {
            mosaic.Player.Paint(1);
            DrawFrame();
        }));
        most = std::max(most, ResidentMegabytes());
        mosaic.Game.Advance(1);
    }
    ReportAtMost(state, "resident_mb", most, 450);
}

/// Opens one picture after another, fills an area and leaves. The figures are what the last visit leaves behind beyond
/// what the first did, for a player who has seen enough thumbnails to fill their budget.
void OpenAndLeave(benchmark::State& state) {
    GameHarness game;
    PainterDriver player(game);
    const int budget = GameSettings::DefaultThumbTextureCacheMax;
    const auto uuidOf = [](int index) { return fmt::format("visit-{}", index); };
    for (int index = 0; index <= budget + state.max_iterations; ++index) {
        Pages::AddTinyPicture(game, uuidOf(index), Pictures::Specimens::TinyColoured);
    }
    Pages::UseBlankThumbnails(game);
    game.StartUntilHome();
    CacheMgr::Instance().SetInt(PreferenceKey::GamingGuideOne, 1);
    int visits = 0;
    const auto visit = [&] {
        player.Open(uuidOf(visits++));
        player.Paint(1);
        DrawFrame();
        player.Leave();
        // Time for the next memory collection.
        game.Advance(6);
        DrawFrame();
    };
    while (visits <= budget) {
        visit();
    }

    const std::map<std::string, int> first = PainterDriver::CountLiveObjects();
    const double firstResident = ResidentMegabytes();
    for ([[maybe_unused]] auto iteration : state) {
        state.SetIterationTime(SecondsOf(visit));
    }
    for (const auto& [kind, count] : PainterDriver::CountLiveObjects()) {
        ReportAtMost(state, "more_" + kind, count - first.at(kind), 0);
    }
    state.counters["resident_mb"] = ResidentMegabytes();
    ReportAtMost(state, "resident_ratio", ResidentMegabytes() / firstResident, 1.1);
}

void OnMosaics(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(3000)->Arg(9999)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(OpenPicture)->Apply(OnMosaics)->Iterations(15);
BENCHMARK(PaintingFrame)->Apply(OnMosaics)->Iterations(120);
BENCHMARK(TapMiss)->Apply(OnMosaics)->Iterations(2000);
BENCHMARK(PaintingMemory)->Apply(OnMosaics)->Iterations(60);
BENCHMARK(OpenAndLeave)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Velloran::Bench

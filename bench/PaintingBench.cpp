#include <thread>

#include <benchmark/benchmark.h>

#include "app/MainBus.h"
#include "app/state/CacheMgr.h"
#include "engine/FrameLoop.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/ui/Canvas.h"
#include "painting/GamingSystem.h"
#include "painting/load/PictureFiles.h"
#include "painting/page/ColorSampler.h"
#include "painting/page/GamingController.h"
#include "pictures/Specimens.h"
#include "support/PainterDriver.h"

namespace Velloran {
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

void FinishRasterising(RenderTarget target = GraphicsDevice::Instance().BackBuffer()) {
    GraphicsDevice::Instance().ReadPixels(target, PixelRect{0, 0, 1, 1});
}

/// From the request to `Completed`, on local files, with frames unthrottled.
void OpenPicture(benchmark::State& state) {
    LoadedMosaic mosaic(state.range(0));
    GamingModel& model = LoadedMosaic::Model();
    FrameLoop& frames = FrameLoop::Instance();
    for (auto _ : state) {
        MainBus::Get<GamingSystem>().LoadLevelAlways(model.CurrentLevelData);
        while (model.LoadStatus() == LevelLoadStatus::Loading) {
            frames.Step();
            std::this_thread::yield();
        }
        FinishRasterising(*model.TextureColored());
    }
}

/// What `OpenPicture` is measured against.
void DecodeLayersInTurn(benchmark::State& state) {
    LoadedMosaic mosaic(state.range(0));
    const PictureFiles files = *PictureFiles::Of(*LoadedMosaic::Model().CurrentLevelData);
    for (auto _ : state) {
        for (const Path& layer : {files.Outline, files.Stencil, files.Colored}) {
            Texture::Create(*ImageCodec::Decode(**FileSystem::Instance().Read(layer)));
        }
    }
}

/// A whole frame, with numbers showing and a splash running.
void PaintingFrame(benchmark::State& state) {
    LoadedMosaic mosaic(state.range(0));
    mosaic.OpenHalfPainted();
    GamingAreasRenderer& areas = mosaic.Areas();
    mosaic.Game.Screenshot();
    for (auto _ : state) {
        if (!areas.IsSplashing()) {
            areas.FillAreaFromNumber(LoadedMosaic::Model().LevelAreas().at(1));
        }
        mosaic.Game.Step();
        Canvas::DrawAll();
        FinishRasterising();
    }
}

/// What `PaintingFrame` is measured against: every area's quad, flat, and nothing else.
void DrawAreaQuads(benchmark::State& state) {
    LoadedMosaic mosaic(state.range(0));
    mosaic.Player.Open(mosaic.Uuid);
    GamingAreasRenderer& areas = mosaic.Areas();
    areas.ForceComplete();
    Material flat = *areas.GetMaterial();
    flat.SetShader(Shader::Find("Area"));
    GraphicsDevice& device = GraphicsDevice::Instance();
    for (auto _ : state) {
        device.Clear(device.BackBuffer(), {});
        device.Draw(device.BackBuffer(), *areas.GetMesh(), flat, {.Transform = areas.GetNode().LocalToWorld()});
        FinishRasterising();
    }
}

/// The widest ring search, which finds nothing.
void TapMiss(benchmark::State& state) {
    LoadedMosaic mosaic(state.range(0));
    const GamingModel& model = LoadedMosaic::Model();
    const LevelGroupData elsewhere;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ColorSampler(*model.LevelStencils, model.LevelAreas(), &elsewhere)
                                     .SampleAtPositionWithZoomScale({0.5f, 0.5f}, model.GamingRenderConfig.MinScale));
    }
}

void OnMosaics(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(3000)->Arg(9999)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

BENCHMARK(OpenPicture)->Apply(OnMosaics)->Iterations(15);
BENCHMARK(DecodeLayersInTurn)->Apply(OnMosaics)->Iterations(15);
BENCHMARK(PaintingFrame)->Apply(OnMosaics)->Iterations(120);
BENCHMARK(DrawAreaQuads)->Apply(OnMosaics)->Iterations(120);
BENCHMARK(TapMiss)->Apply(OnMosaics)->Iterations(2000);

}  // namespace
}  // namespace Velloran

/*
 * Builds the area mesh on the thread pool, binds it with its material, and from then on changes
 * the picture through vertex data alone. Fill, highlight and splash calls set flags in `_areas`;
 * `UpdateArea` copies them to the four vertices of the quad and widens the changed range;
 * `UpdateVertices` uploads that range, at the latest in the next `OnLateUpdate`. Running splashes
 * point into `_areas`, so they must go before the areas do. No area can be found until `Init` has
 * bound a mesh.
 */
#include "painting/render/GamingAreasRenderer.h"

#include "app/MainBus.h"
#include "app/state/ConfigModel.h"
#include "engine/async/ThreadPool.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "painting/GamingModel.h"
#include "painting/ModelGaming.h"

namespace Velloran {
namespace {

constexpr float SplashSeconds = 1;
/// The splash grows this many stencil pixels beyond the area's farthest corner.
constexpr float SplashOvershoot = 10;
constexpr float GridScalePerPercent = 0.35f;
constexpr auto InitFailed = "GameViewAreaRenderer Init Failed";

std::vector<AreaQuad> QuadsOf(const LevelAreaMap& areas) {
    std::vector<AreaQuad> quads;
    for (const auto& [index, area] : areas) {
        quads.push_back({index, BoundingBoxData(area.Source), area.Stencil, area.MyGroup->Color});
    }
    return quads;
}

/// Nothing when the build was stopped or failed.
Task<std::optional<AreaMesh>> ExecuteLoad(std::vector<AreaQuad> quads, GamingRenderConfig config, Vec2 rendererSize,
                                          CancellationToken stop) {
    try {
        AreaMesh built = co_await RunOnPool(
            [quads = std::move(quads), config, rendererSize] { return AreaMesh::Build(quads, config, rendererSize); });
        // Cancelling does not interrupt the build on the pool; it only discards the result here.
        if (!stop.IsCancelled()) {
            co_return built;
        }
        Log::Info("AreaRenderer Load Stopped");
    } catch (const std::exception& exception) {
        Log::Info("AreaRenderer Load Failed Due To Error: {}", exception.what());
    }
    co_return std::nullopt;
}

// The radius at which a splash from this point covers the whole box: with the farthest corner 30
// across and 40 up, 50 + 10 = 60.
float MaxRadius(const BoundingBoxData& box, Vec2 from) {
    float farthest = 0;
    for (const Vec2 corner : box.Corners()) {
        farthest = std::max(farthest, glm::distance(corner, from));
    }
    return farthest + SplashOvershoot;
}

}  // namespace

Task<> GamingAreasRenderer::Init(Vec2 rendererSize) {
    const GamingModel& model = MainBus::Get<GamingModel>();
    if (!model.TextureStencil) {
        throw GameViewAreaRendererException(InitFailed);
    }
    // Cancels a load still under way, so it has to run before the fresh token is made, or it would
    // cancel this load instead.
    Clear();
    const CancellationToken stop = _loadStop = {};
    _config = model.GamingRenderConfig;
    _rendererSize = rendererSize;

    ModelGaming::Instance().IsGamingAreaInit = true;
    std::optional<AreaMesh> built = co_await ExecuteLoad(QuadsOf(model.LevelAreas()), _config, rendererSize, stop);
    // Reset ahead of the checks, so that neither the early return nor the exception leaves it set.
    ModelGaming::Instance().IsGamingAreaInit = false;
    // Has to precede the check of `built`: destruction cancels the load, and the empty result
    // would otherwise be thrown as a failure.
    if (IsDestroyed()) {
        co_return;
    }
    if (!built) {
        throw GameViewAreaRendererException(InitFailed);
    }
    Log::Info("Region renderer size: ({}, {})", rendererSize.x, rendererSize.y);
    Bind(std::move(*built));
    BindMaterial();
}

void GamingAreasRenderer::Bind(AreaMesh built) {
    int vertexStart = 0;
    for (const AreaQuad& quad : built.Quads) {
        // Quads and vertices share one order, so the quads start at vertices 0, 4, 8 and so on.
        _areas.emplace(quad.Index, Area{quad.Box, vertexStart});
        vertexStart += AreaMesh::QuadVertices;
    }
    _verticesToDraw = std::move(built.Vertices);
    _dataMesh = MeshMgr::Instance().Create();
    _dataMesh->Obj->SetLayout(RegionVertex::Layout());
    _dataMesh->Obj->SetVertices(_verticesToDraw);
    _dataMesh->Obj->SetIndices(built.Indices);
    SetMesh(_dataMesh->Obj);

    // The mesh starts at the node's origin.
    Node& node = GetNode();
    // Read before the pivot and size change. The new position then puts the centre back: around
    // (0, 0), a size of 800 by 800 at scale 1 puts the lower left corner at (-400, -400).
    const Vec2 center = node.LocalToParent().Apply(node.LocalRect().Center());
    node.SetPivot(Anchor::BottomLeft).SetWidth(_rendererSize.x).SetHeight(_rendererSize.y);
    node.SetLocalPosition(center - _rendererSize * node.Scale() / 2.0f);
}

void GamingAreasRenderer::BindMaterial() {
    const GamingModel& model = MainBus::Get<GamingModel>();
    const ConfigModel& settings = MainBus::Get<ConfigModel>();
    const ShaderPtr shader = model.TextureColored() ? Shader::Find("Area", {"TEXTURED"}) : Shader::Find("Area");
    _stencilTexture = model.TextureStencil;
    _dataMaterial = MaterialMgr::Instance().Create(shader, BlendMode::Opaque);
    Material& material = *_dataMaterial->Obj;
    material.SetTexture("_StencilTex", _stencilTexture);
    material.SetTexture("_FilledTex", model.TextureColored());
    material.SetTexture("_GridTex", settings.GetCurrentHighlightTexture());
    material.SetFloat("_RendererWidth", _rendererSize.x);
    material.SetFloat("_RendererHeight", _rendererSize.y);
    material.SetFloat("_StencilSide", _config.StencilTextureSize.x);
    material.SetFloat("GridScale", settings.HighlightScale() * GridScalePerPercent);
    SetMaterial(_dataMaterial->Obj);
}

void GamingAreasRenderer::FillArea(const LevelAreaData& area) {
    if (Area* drawn = Find(area)) {
        // Without this, the old splash would go on rewriting the area's radius in `OnLateUpdate`.
        std::erase_if(_animatedAreas, [drawn](const AnimationData& splash) { return splash.Target == drawn; });
        drawn->FilledOn = true;
        drawn->AnimationOn = false;
        UpdateArea(*drawn);
    }
}

void GamingAreasRenderer::FillArea(const LevelAreaData& area, Vec2 splashFrom) {
    // The plain fill drops an earlier splash of the same area, so an area has at most one, and it
    // is already the final state when splashes are disabled.
    FillArea(area);
    Area* drawn = Find(area);
    if (!drawn || !EnableSplatterEffect) {
        return;
    }
    drawn->AnimationOn = true;
    drawn->AnimationRadius = 0;
    for (RegionVertex& vertex : VerticesOf(*drawn)) {
        // The centre is in renderer units but the radius in stencil pixels. From (0.5, 0.25), a
        // renderer 1000 square gives (500, 250), while a stencil 2000 square gives (1000, 1500),
        // since its y counts from the top.
        vertex.Center = splashFrom * _rendererSize;
    }
    UpdateArea(*drawn);
    // The pointer stays good because an unordered_map does not move its elements when it grows.
    _animatedAreas.push_back({drawn, MaxRadius(drawn->Box, _config.ToStencil(splashFrom))});
}

void GamingAreasRenderer::FillAreaFromNumber(const LevelAreaData& area) {
    FillArea(area, _config.ToNormalized({area.Source.NumberX, area.Source.NumberY}));
}

void GamingAreasRenderer::HighlightArea(const LevelAreaData& area, bool highlight) {
    if (Area* drawn = Find(area)) {
        drawn->HighlightOn = highlight;
        UpdateArea(*drawn);
    }
}

void GamingAreasRenderer::ResetFillArea() {
    for (auto& [index, area] : _areas) {
        area.FilledOn = false;
        UpdateArea(area);
    }
}

void GamingAreasRenderer::ForceComplete() {
    _animatedAreas.clear();
    for (auto& [index, area] : _areas) {
        area.FilledOn = true;
        area.AnimationOn = false;
        UpdateArea(area);
    }
    UpdateVertices();
}

// Touches only the flag that the vertices carry. The areas are already marked as filled, so they
// show complete when it is off, and the kept durations let the splashes resume where they were.
void GamingAreasRenderer::ShowSplashes(bool show) {
    for (const AnimationData& splash : _animatedAreas) {
        splash.Target->AnimationOn = show;
        UpdateArea(*splash.Target);
    }
    UpdateVertices();
}

void GamingAreasRenderer::OnLateUpdate() {
    for (AnimationData& splash : _animatedAreas) {
        splash.Duration += Time::DeltaTime();
        // The radius grows evenly, and its square is stored: with a maximum of 60, half a second
        // gives 30, stored as 900.
        const float radius = splash.MaxRadius * splash.Duration / SplashSeconds;
        splash.Target->AnimationRadius = radius * radius;
        // On its last step the splash is switched off and written to the vertices before the entry
        // is erased below; otherwise the area would stay in its splashing state.
        splash.Target->AnimationOn &= splash.Duration < SplashSeconds;
        UpdateArea(*splash.Target);
    }
    std::erase_if(_animatedAreas, [](const AnimationData& splash) { return splash.Duration >= SplashSeconds; });
    UpdateVertices();
}

GamingAreasRenderer::Area* GamingAreasRenderer::Find(const LevelAreaData& area) {
    const auto found = _areas.find(area.Source.Index);
    return found == _areas.end() ? nullptr : &found->second;
}

std::span<RegionVertex> GamingAreasRenderer::VerticesOf(const Area& area) {
    return std::span(_verticesToDraw).subspan(area.VertexStart, AreaMesh::QuadVertices);
}

void GamingAreasRenderer::UpdateArea(const Area& area) {
    for (RegionVertex& vertex : VerticesOf(area)) {
        vertex.Pos.z = area.FilledOn || area.HighlightOn ? 1 : 0;
        vertex.ControlParam = Vec3(area.FilledOn, area.AnimationOn, area.HighlightOn);
        vertex.AnimationState = {area.AnimationRadius, 1};
    }
    // An end of 0 means nothing is pending, so the old start is ignored. Changes at vertices 8 and
    // 20 give the range 8 to 24, which also uploads the unchanged quads between them.
    _changedStart = _changedEnd == 0 ? area.VertexStart : std::min(_changedStart, area.VertexStart);
    _changedEnd = std::max(_changedEnd, area.VertexStart + AreaMesh::QuadVertices);
}

void GamingAreasRenderer::UpdateVertices() {
    // Taking the end also resets the range. It is above 0 only while a mesh is bound, so `GetMesh`
    // is not used without one.
    if (const int end = std::exchange(_changedEnd, 0); end > 0) {
        GetMesh()->UpdateVertices(_changedStart, std::span(_verticesToDraw).first(end).subspan(_changedStart));
    }
}

void GamingAreasRenderer::OnDestroy() {
    Clear();
}

// Serves both a new `Init` and destruction, and may run with nothing loaded. The mesh and material
// are detached from the graphic before their holders are given back.
void GamingAreasRenderer::Clear() {
    _loadStop.Cancel();
    SetMesh(nullptr);
    SetMaterial(nullptr);
    MeshMgr::Instance().Remove(std::exchange(_dataMesh, nullptr));
    MaterialMgr::Instance().Remove(std::exchange(_dataMaterial, nullptr));
    _stencilTexture = nullptr;
    _animatedAreas.clear();
    _areas.clear();
    _verticesToDraw.clear();
    // A leftover range would make the next `OnLateUpdate` upload to a mesh that is gone.
    _changedEnd = 0;
}

}  // namespace Velloran

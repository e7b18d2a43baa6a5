#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "app/graphics/GraphicsMgrs.h"
#include "engine/async/Waits.h"
#include "engine/ui/MeshGraphic.h"
#include "painting/render/AreaMesh.h"

namespace Velloran {

struct GameViewAreaRendererException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Draws every area of the loaded picture in one draw call: a quad each, in which only the area's own stencil pixels
/// show. An area that is neither filled nor highlighted is left out, so put white paper behind it and the outline over
/// it. Fills, highlights and splashes only rewrite vertices. Owned by its node; main thread only.
class GamingAreasRenderer : public MeshGraphic {
public:
    GamingAreasRenderer() { RaycastTarget = false; }

    /// Whether an animated fill spreads from its point.
    bool EnableSplatterEffect = true;

    /// Builds the mesh of the picture in `GamingModel`, with nothing filled and the player's highlight style. The node
    /// keeps its centre and takes `rendererSize`. Fails with `GameViewAreaRendererException` when no picture is loaded,
    /// or when a newer call overtakes it; a renderer that is destroyed meanwhile ends quietly.
    Task<> Init(Vec2 rendererSize);
    bool IsVaild() const { return _stencilTexture && _stencilTexture->IsAlive(); }
    Vec2 RendererSize() const { return _rendererSize; }

    // Each does nothing before `Init`, or for an area without a quad.

    /// At once, without a splash.
    void FillArea(const LevelAreaData& area);
    /// With a splash from a normalized position in the picture.
    void FillArea(const LevelAreaData& area, Vec2 splashFrom);
    /// With a splash from where the area's number stands.
    void FillAreaFromNumber(const LevelAreaData& area);
    void HighlightArea(const LevelAreaData& area, bool highlight);
    void ResetFillArea();

    // These three reach the mesh at once, for a render that follows.

    void ForceComplete();
    /// Shows the running splashes as finished fills, until `EnableAnimation`.
    void DisableAnimation() { ShowSplashes(false); }
    void EnableAnimation() { ShowSplashes(true); }

    bool IsSplashing() const { return !_animatedAreas.empty(); }

protected:
    void OnDestroy() override;

private:
    struct Area {
        BoundingBoxData Box;
        int VertexStart = 0;
        bool FilledOn = false;
        bool HighlightOn = false;
        bool AnimationOn = false;
        /// Squared, in stencil pixels.
        float AnimationRadius = 0;
    };

    struct AnimationData {
        Area* Target;
        /// In stencil pixels.
        float MaxRadius;
        float Duration = 0;
    };

    void OnLateUpdate() override;
    void Bind(AreaMesh built);
    void BindMaterial();
    void Clear();
    Area* Find(const LevelAreaData& area);
    std::span<RegionVertex> VerticesOf(const Area& area);
    void ShowSplashes(bool show);
    void UpdateArea(const Area& area);
    void UpdateVertices();

    CancellationToken _loadStop;
    GamingRenderConfig _config;
    Vec2 _rendererSize{0, 0};
    TexturePtr _stencilTexture;
    MeshHolder _dataMesh;
    MaterialHolder _dataMaterial;
    std::vector<RegionVertex> _verticesToDraw;
    /// The vertices that changed since the last upload lie in this half-open range.
    int _changedStart = 0;
    int _changedEnd = 0;
    std::unordered_map<int, Area> _areas;
    std::vector<AnimationData> _animatedAreas;
};

}  // namespace Velloran

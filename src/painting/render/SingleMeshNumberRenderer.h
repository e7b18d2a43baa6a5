#pragma once

#include <map>
#include <memory>
#include <vector>

#include "app/graphics/GraphicsMgrs.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/ui/MeshGraphic.h"
#include "painting/load/LevelLayout.h"

namespace Velloran {

/// Draws the numbers of all unfilled areas in one draw call. The largest show first, and zooming in reveals the smaller
/// ones size by size; a detail level runs from 0 to 1. The vertices are uploaded once, and the indices name the numbers
/// that show. Its node has its pivot at the picture's lower left corner. Main thread only.
class SingleMeshNumberRenderer : public MeshGraphic {
public:
    static constexpr int MinFontSize = 2;
    static constexpr int MaxFontSize = 150;

    /// Spreads its work over frames. The numbers stay invisible until `NumberFadeOn`.
    Task<> GenerateNumbers(std::shared_ptr<LevelLayout> layout, Vec2 stencilSize, Vec2 rendererSize);
    Task<> NumberFadeOn(float detailLevel);
    void UpdateNumberAlpha(float detailLevel);
    /// How far to zoom, from 0 to 1, for the numbers of an area with this font size to show.
    float GetNormalizedLevel(int fontSize) const;
    int ShownCount() const { return _shownCount; }
    /// Drops all numbers.
    void Reset();

    /// Longer labels get a smaller font, so that they fit the same area.
    static int TranslateFontSize(float areaFontSize, int digits);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    struct NumberData {
        const LevelAreaData* Area;
        std::size_t VertexStart;
        std::size_t VertexEnd;
    };

    void OnLateUpdate() override;
    void AddNumber(LevelAreaData& area, Vec2 stencilSize, Vec2 rendererSize, std::vector<ColoredVertex>& vertices);
    void DropNumbers();
    /// Into how many steps the detail level is divided: one for each font size.
    float StepCount() const;

    std::shared_ptr<LevelLayout> _layout;
    /// By the areas' font size, largest first.
    std::map<int, std::vector<NumberData>, std::greater<>> _sortedNumberDatas;
    MeshHolder _dataMesh;
    MaterialHolder _dataMaterial;
    int _shownBuckets = 0;
    int _shownCount = 0;
    bool _needUpdateIndices = false;
};

}  // namespace Velloran

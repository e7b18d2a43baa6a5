#pragma once

#include "engine/gfx/Bitmap.h"
#include "painting/load/LevelLayout.h"

namespace Velloran {

/// Finds the unfilled area that a touch means. Small areas are hard to hit, so it walks square rings of growing size
/// around the touch and takes the first that fits. Made for one search.
class ColorSampler {
public:
    /// With `onlyIn`, areas of other groups are passed over.
    ColorSampler(const Bitmap& stencil, LevelAreaMap& areas, const LevelGroupData* onlyIn)
        : _stencil(stencil), _areas(areas), _onlyIn(onlyIn) {}

    /// The further the view is zoomed in, the nearer the area must be. Null when there is none.
    LevelAreaData* SampleAtPositionWithZoomScale(Vec2 normalizedPosition, float zoomScale);

private:
    /// Along a row or a column, up to but without `end`; a walk of no length tests `start`.
    LevelAreaData* Walk(Vec2i start, Vec2i end);
    /// `pixel` counts y from the top.
    LevelAreaData* DoCompare(Vec2i pixel);

    const Bitmap& _stencil;
    LevelAreaMap& _areas;
    const LevelGroupData* _onlyIn;
    /// Neighbouring pixels mostly belong to one area, which need not be looked up again.
    int _lastRejected = -1;
};

}  // namespace Velloran

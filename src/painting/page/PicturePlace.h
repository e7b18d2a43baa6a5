#pragma once

#include "engine/core/Math.h"

namespace Velloran {

/// Where the painting page shows the picture at the default zoom, in canvas units.
struct PicturePlace {
    float Side = 0;
    /// How far its centre lies above the page's.
    float Lift = 0;

    static PicturePlace On(Vec2 pageSize);
};

}  // namespace Velloran

#pragma once

#include "engine/gfx/Bitmap.h"

namespace Velloran {

/// How an image is copied into a render texture for one purpose; the device profile chooses.
struct RTConfig {
    float SizeScale = 0;
    PixelFormat Format = PixelFormat::RGBA32;
    /// Copies through the inverting shader.
    bool Invert = false;
    /// Estimated megabytes of one such texture, for the debug readout.
    float DataSize = 0;
};

}  // namespace Velloran

#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Registry.h"
#include "engine/gfx/Bitmap.h"

namespace Velloran {

/// The device's way of passing an image on to another program. Provided in the registry. Main thread only.
class ShareSheet {
public:
    static ShareSheet& Instance() { return Registry::Get<ShareSheet>(); }
    virtual ~ShareSheet() = default;

    /// Offers the image as a JPEG file of that name. True when another program took it.
    virtual Task<bool> Share(Bitmap image, std::string fileName, std::string title) = 0;
};

}  // namespace Velloran

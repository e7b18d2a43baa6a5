#pragma once

#include <functional>
#include <string>

#include "pictures/drawing/Drawing.h"

namespace Velloran::Pictures {

enum class Finish { Flat, Shaded };

/// A picture that can be listed without being drawn.
struct Picture {
    /// Lower-case letters, digits and hyphens, at least four. Saved works hold it, so it never changes; nor may the
    /// drawing once players have it, because its areas would be numbered anew.
    std::string Uuid;
    /// Must give the same drawing every time, on any thread.
    std::function<void(Drawing&)> Draw;
    /// A shaded picture has a coloured artwork layer.
    Finish Look = Finish::Flat;
    std::string Subject;

    bool IsColoured() const { return Look == Finish::Shaded; }

    Drawing MakeDrawing() const {
        Drawing drawing;
        Draw(drawing);
        return drawing;
    }
};

}  // namespace Velloran::Pictures

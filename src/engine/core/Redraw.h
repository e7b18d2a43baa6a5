#pragma once

namespace Velloran {

/// Says that something visible changed. A frame in which nobody says so is not drawn. Main thread only.
void RequestRedraw();

/// Whether a redraw was requested since the last call. For the frame loop.
bool TakeRedrawRequest();

}  // namespace Velloran

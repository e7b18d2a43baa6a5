#pragma once

#include <type_traits>
#include <utility>

namespace Velloran {

/// Says that something visible changed. A frame in which nobody says so is not drawn. Main thread only.
void RequestRedraw();

/// Assigns to a field that shows, and requests a redraw if that changed it. Returns whether it did.
template <class T>
bool SetAndRedraw(T& field, std::type_identity_t<T> value) {
    if (field == value) {
        return false;
    }
    field = std::move(value);
    RequestRedraw();
    return true;
}

/// Whether a redraw was requested since the last call. For the frame loop.
bool TakeRedrawRequest();

}  // namespace Velloran

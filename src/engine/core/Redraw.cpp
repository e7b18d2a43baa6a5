/*
 * Keeps one flag in the registry that requests set and the frame loop takes; it starts true, so
 * the first take succeeds.
 */
#include "engine/core/Redraw.h"

#include <utility>

#include "engine/core/Registry.h"

namespace Velloran {
namespace {

struct RedrawState {
    bool Requested = true;
};

}  // namespace

void RequestRedraw() {
    Registry::Get<RedrawState>().Requested = true;
}

bool TakeRedrawRequest() {
    return std::exchange(Registry::Get<RedrawState>().Requested, false);
}

}  // namespace Velloran

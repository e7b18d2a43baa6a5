#pragma once

#include "engine/scene/Component.h"

namespace Velloran {

/// Whatever of its node's children lies outside the node's rectangle is neither drawn nor hit by pointers. A rotated
/// mask clips to the upright rectangle around it.
class RectMask : public Component {};

}  // namespace Velloran

#pragma once

#include "engine/scene/Node.h"

namespace Velloran {

/// Makes `root` the column of debug pages that ends the settings screen, and returns it.
Node& BuildDebugSection(Node& root);

}  // namespace Velloran

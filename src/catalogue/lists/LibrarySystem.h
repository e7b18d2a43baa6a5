#pragma once

#include "app/BaseSystem.h"

namespace Velloran {

/// The library's place among the systems of `MainBus`. The lists do their own work, so it has none.
class LibrarySystem : public BaseSystem {};

}  // namespace Velloran

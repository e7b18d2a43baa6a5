#pragma once

#include "app/BaseSystem.h"

namespace Velloran {

/// Opens, loads and frees pictures. Owned by `MainBus`.
class GamingSystem : public BaseSystem {
    // TODO: load pictures.
};

}  // namespace Velloran

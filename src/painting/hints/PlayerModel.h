#pragma once

#include "app/BaseModel.h"

namespace Velloran {

/// The player's stock of hints. Owned by `MainBus`.
class PlayerModel : public BaseModel {
    // TODO: keep the stock.
};

}  // namespace Velloran

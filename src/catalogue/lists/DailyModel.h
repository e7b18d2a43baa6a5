#pragma once

#include "app/BaseModel.h"
#include "catalogue/lists/DailyDataList.h"

namespace Velloran {

/// What the daily page shows. Owned by `MainBus`. Main thread only.
class DailyModel : public BaseModel {
public:
    /// Null until the launch starts; each attempt at launching makes a new one.
    std::shared_ptr<Velloran::DailyDataList> DailyDataList;
};

}  // namespace Velloran

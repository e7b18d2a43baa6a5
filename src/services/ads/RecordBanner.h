#pragma once

#include "app/Singleton.h"

namespace Velloran {

/// Counts what becomes of banner requests.
class RecordBanner : public QSingleton<RecordBanner> {
public:
    // TODO: report and reset the counters.
    void GameEnter() {}
};

}  // namespace Velloran

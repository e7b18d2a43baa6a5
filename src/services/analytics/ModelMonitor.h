#pragma once

#include "app/Singleton.h"

namespace Velloran {

/// Starts the device's stall monitor when the home configuration asks for it.
class ModelMonitor : public QSingleton<ModelMonitor> {
public:
    void Start();
};

}  // namespace Velloran

#pragma once

#include <optional>

#include "app/Singleton.h"
#include "engine/async/Task.h"
#include "engine/core/Bytes.h"

namespace Velloran {

/// Queues the launch tasks, and keeps the launch answers that they obtained for a later attempt. Only an answer that
/// parses is kept. A singleton. Main thread only.
class ModelLaunch : public QSingleton<ModelLaunch> {
public:
    /// From the cache.
    std::optional<Bytes> localBytes;
    /// From the service, in this run.
    std::optional<Bytes> serverBytes;

    void LoadData();
    /// Also waits until the tasks have run.
    Task<> LoadDataAsync();
};

}  // namespace Velloran

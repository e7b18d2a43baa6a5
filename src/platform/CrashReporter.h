#pragma once

#include <string>

#include "engine/core/Registry.h"

namespace Velloran {

/// The crash-reporting service. Provided in the registry. Main thread only.
class CrashReporter {
public:
    static CrashReporter& Instance() { return Registry::Get<CrashReporter>(); }
    virtual ~CrashReporter() = default;

    /// The id that later reports carry.
    virtual void SetUserId(const std::string& id) = 0;
};

}  // namespace Velloran

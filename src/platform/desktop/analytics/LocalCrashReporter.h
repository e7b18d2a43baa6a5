#pragma once

#include "engine/core/Log.h"
#include "platform/CrashReporter.h"

namespace Velloran {

/// On a desktop the log is the crash report, so that is where the id goes.
class LocalCrashReporter : public CrashReporter {
public:
    void SetUserId(const std::string& id) override { Log::Info("Crash reports belong to {}", id); }
};

}  // namespace Velloran

#pragma once

#include <functional>
#include <string>

#include "engine/core/Registry.h"
#include "engine/core/Result.h"
#include "platform/EventValues.h"

namespace Velloran {

/// The general analytics service. Push messaging and the remote flags need it to be available. Provided in the
/// registry. Call it on the main thread; it answers on any.
class GeneralAnalytics {
public:
    static GeneralAnalytics& Instance() { return Registry::Get<GeneralAnalytics>(); }
    virtual ~GeneralAnalytics() = default;

    /// Fails, and never answers, when the check cannot be started.
    virtual Status CheckAndFixDependencies(std::function<void(bool available)> onChecked) = 0;
    /// The parameters are texts, 64-bit integers and doubles.
    virtual void LogEvent(const std::string& name, const EventValues& parameters) = 0;
};

}  // namespace Velloran

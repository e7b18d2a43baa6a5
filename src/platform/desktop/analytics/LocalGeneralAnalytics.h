#pragma once

#include "platform/GeneralAnalytics.h"
#include "platform/desktop/analytics/Outbox.h"

namespace Velloran {

/// Writes to the outbox "general-analytics". The setting "analytics_dependencies" is the outcome of the check:
/// "available", "unavailable", or "broken" for a check that does not start.
class LocalGeneralAnalytics : public GeneralAnalytics {
public:
    Status CheckAndFixDependencies(std::function<void(bool available)> onChecked) override;
    void LogEvent(const std::string& name, const EventValues& parameters) override;

private:
    Outbox _outbox{"general-analytics"};
};

}  // namespace Velloran

#pragma once

#include <string>

#include "engine/core/Registry.h"
#include "platform/EventValues.h"

namespace Velloran {

class Node;

/// The product analytics service. It runs in its normal mode and stamps events in UTC. Provided in the registry. Main
/// thread only.
class ProductAnalytics {
public:
    /// Flags for the events that the service records by itself.
    enum AutoTrack { AppStart = 1, AppEnd = 2, AppInstall = 32 };

    static ProductAnalytics& Instance() { return Registry::Get<ProductAnalytics>(); }
    virtual ~ProductAnalytics() = default;

    /// The service follows the app's life through a component that it adds to `carrier`.
    virtual void Start(Node& carrier, const std::string& appId, const std::string& serverAddress) = 0;
    virtual void EnableAutoTrack(int events) = 0;
    virtual void EnableLog(bool enable) = 0;

    /// The service's own id for this installation.
    virtual std::string DistinctId() const = 0;
    virtual void Track(const std::string& name, const EventValues& values) = 0;
    /// Uploads what is queued.
    virtual void Flush() = 0;
    virtual void SetUserProperty(const std::string& name, const EventValues& value) = 0;
};

}  // namespace Velloran

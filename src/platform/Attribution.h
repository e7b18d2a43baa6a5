#pragma once

#include <functional>
#include <string>

#include "engine/core/Registry.h"
#include "platform/EventValues.h"

namespace Velloran {

/// Each takes a JSON text or, for a failure, its reason.
struct ConversionCallbacks {
    using Callback = std::function<void(const std::string&)>;

    Callback ConversionData;
    Callback ConversionDataFailed;
    Callback AppOpenAttribution;
    Callback AppOpenAttributionFailed;
};

/// The attribution service, which knows where an installation came from. Provided in the registry. Call it on the main
/// thread; it answers on any.
class Attribution {
public:
    static Attribution& Instance() { return Registry::Get<Attribution>(); }
    virtual ~Attribution() = default;

    virtual void SetIsDebug(bool isDebug) = 0;
    virtual void Init(const std::string& developerKey, const std::string& storeId, ConversionCallbacks callbacks) = 0;
    virtual void SetAdditionalData(const EventTexts& data) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    /// The install conversion is answered some time after this, in every run.
    virtual void Start() = 0;

    /// The service's own id for this installation.
    virtual std::string AttributionId() const = 0;
    virtual void SendEvent(const std::string& name, const EventTexts& values) = 0;
    /// Writes to the service's own log.
    virtual void Log(const std::string& topic, const std::string& text) = 0;
};

}  // namespace Velloran

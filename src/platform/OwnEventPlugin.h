#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Registry.h"

namespace Velloran {

/// Where an installation came from. A field is empty when the answer lacked it, and absent when it was no text.
struct InstallAttribution {
    std::optional<std::string> Conversion;
    std::optional<std::string> Campaign;
    std::optional<std::string> MediaSource;
    std::optional<std::string> AdGroup;
    std::optional<std::string> AdName;
    /// The whole record, as a JSON object.
    std::string Json;
};

/// The plug-in that queues events for our own event service and uploads them in batches. Provided in the registry.
/// Main thread only.
class OwnEventPlugin {
public:
    static OwnEventPlugin& Instance() { return Registry::Get<OwnEventPlugin>(); }
    virtual ~OwnEventPlugin() = default;

    virtual void Init(int appId, const std::string& attributionId) = 0;
    virtual void SetNetworkUrl(const std::string& url) = 0;
    /// `installTime` is in Unix seconds.
    virtual void SetInstallTime(bool firstInstall, std::int64_t installTime) = 0;
    /// How many events are gathered before an upload.
    virtual void SetUploadItemCount(int count) = 0;
    virtual void EnableLog(bool enable) = 0;
    /// Until then, events are only gathered.
    virtual void Start() = 0;

    /// `properties` is a JSON object.
    virtual void PushEvent(const std::string& name, const std::optional<std::string>& properties) = 0;
    virtual void PushAttribution(const InstallAttribution& attribution) = 0;
    /// Uploads now, however few are gathered.
    virtual void Flush() = 0;
    virtual std::string GetVersion() const = 0;
};

}  // namespace Velloran

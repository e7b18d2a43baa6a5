#pragma once

#include <vector>

#include "platform/OwnEventPlugin.h"
#include "platform/desktop/analytics/Outbox.h"

namespace Velloran {

/// Its uploads go to the outbox "own-events". Once started it also uploads when the app pauses or quits, since it keeps
/// no queue from run to run.
class LocalOwnEventPlugin : public OwnEventPlugin {
public:
    LocalOwnEventPlugin();

    void Init(int appId, const std::string& attributionId) override;
    void SetNetworkUrl(const std::string& url) override { _session["url"] = url; }
    void SetInstallTime(bool firstInstall, std::int64_t installTime) override;
    void SetUploadItemCount(int count) override;
    void EnableLog(bool enable) override { _logs = enable; }
    void Start() override;

    void PushEvent(const std::string& name, const std::optional<std::string>& properties) override;
    void PushAttribution(const InstallAttribution& attribution) override;
    void Flush() override;
    std::string GetVersion() const override { return "local"; }

private:
    static constexpr int DefaultBatchSize = 5;

    void FlushIfFull();

    Outbox _outbox{"own-events"};
    Outbox::Json _session = Outbox::Json::object();
    std::vector<std::pair<std::string, Outbox::Json>> _gathered;
    int _batchSize = DefaultBatchSize;
    bool _started = false;
    bool _logs = false;
};

}  // namespace Velloran

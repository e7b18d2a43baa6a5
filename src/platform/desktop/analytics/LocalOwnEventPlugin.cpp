/*
 * Gathers events in memory and hands them to the outbox in batches. PushEvent adds to the batch,
 * and FlushIfFull passes it on once the batch size is reached; a pause flushes as well. Until
 * Start has run, Flush leaves the batch untouched, so earlier events wait for the first flush
 * after it. Session values have to be set before Start, which writes them once as the "$start"
 * record.
 */
#include "platform/desktop/analytics/LocalOwnEventPlugin.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Velloran {

LocalOwnEventPlugin::LocalOwnEventPlugin() {
    Application& application = Application::Instance();
    // Once started, a size of 1 flushes what is gathered and makes each later push flush at once.
    application.Quitting.ConnectForever([this] {
        // Flows that end during the shutdown may still send events.
        SetUploadItemCount(1);
    });
    application.PauseChanged.ConnectForever([this](bool paused) {
        if (paused) {
            Flush();
        }
    });
}

void LocalOwnEventPlugin::Init(int appId, const std::string& attributionId) {
    _session["app_id"] = appId;
    _session["attribution_id"] = attributionId;
}

void LocalOwnEventPlugin::SetInstallTime(bool firstInstall, std::int64_t installTime) {
    _session["first_install"] = firstInstall;
    _session["install_time"] = installTime;
}

void LocalOwnEventPlugin::SetUploadItemCount(int count) {
    _batchSize = count;
    FlushIfFull();
}

void LocalOwnEventPlugin::Start() {
    if (!std::exchange(_started, true)) {
        _outbox.Append("$start", _session);
    }
}

void LocalOwnEventPlugin::PushEvent(const std::string& name, const std::optional<std::string>& properties) {
    _gathered.emplace_back(name, Outbox::Json::parse(properties.value_or("{}")));
    FlushIfFull();
}

void LocalOwnEventPlugin::PushAttribution(const InstallAttribution& attribution) {
    PushEvent("$attribution", attribution.Json);
}

void LocalOwnEventPlugin::FlushIfFull() {
    // Events pushed before Start can exceed the batch size: with 7 waiting and a size of 5, the
    // first push after Start flushes all 8.
    if (std::ssize(_gathered) >= _batchSize) {
        Flush();
    }
}

void LocalOwnEventPlugin::Flush() {
    if (!_started) {
        return;
    }
    if (_logs) {
        Log::Info("Uploading {} own events", _gathered.size());
    }
    for (auto& [name, values] : std::exchange(_gathered, {})) {
        _outbox.Append(name, std::move(values));
    }
}

}  // namespace Velloran

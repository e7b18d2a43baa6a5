/*
 * Writes product events to the outbox and derives the app's start and end records from pause and
 * quit notices. A component on the carrier node passes each notice to SetInForeground, which
 * appends a record only if the state changes and EnableAutoTrack has asked for that kind.
 */
#include "platform/desktop/analytics/LocalProductAnalytics.h"

#include "engine/scene/Scene.h"
#include "platform/desktop/LocalAnswers.h"

namespace Velloran {
namespace {

class ForegroundWatch : public Component {
public:
    std::function<void(bool inForeground)> Changed;

private:
    void OnPause(bool paused) override { Changed(!paused); }
    void OnQuit() override { Changed(false); }
};

}  // namespace

void LocalProductAnalytics::Start(Node& carrier, const std::string& /*appId*/, const std::string& /*serverAddress*/) {
    Scene::Instance().KeepAcrossScenes(carrier);
    carrier.Add<ForegroundWatch>().Changed = [this](bool inForeground) { SetInForeground(inForeground); };
}

void LocalProductAnalytics::EnableAutoTrack(int events) {
    _autoTracked = events;
    // The file has to be looked for before SetInForeground appends its record, since the first
    // write creates it.
    if ((events & AppInstall) && !FileSystem::Instance().Exists(_outbox.File())) {
        _outbox.Append("$app_install");
    }
    SetInForeground(true);
}

void LocalProductAnalytics::SetInForeground(bool inForeground) {
    const bool changed = std::exchange(_inForeground, inForeground) != inForeground;
    // A quit while paused reports false a second time; that is no change, so "$app_end" is not
    // repeated.
    if (changed && (_autoTracked & (inForeground ? AppStart : AppEnd))) {
        _outbox.Append(inForeground ? "$app_start" : "$app_end");
    }
}

std::string LocalProductAnalytics::DistinctId() const {
    return LocalInstallationId("product analytics");
}

void LocalProductAnalytics::Track(const std::string& name, const EventValues& values) {
    _outbox.Append(name, Outbox::ToJson(values));
}

void LocalProductAnalytics::SetUserProperty(const std::string& name, const EventValues& value) {
    _outbox.Append("$user_property", {{name, Outbox::ToJson(value)}});
}

}  // namespace Velloran

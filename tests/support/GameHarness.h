#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content_service/ContentService.h"
#include "platform/desktop/DesktopPlugin.h"
#include "services/analytics/EventTrackSystem.h"
#include "support/EngineHarness.h"
#include "support/ScriptedAds.h"

namespace Velloran {

/// The desktop's plug-in with facts that a test sets. `MessageSent.Emit` sends the game a message.
class ScriptedPlugin : public DesktopPlugin {
public:
    std::optional<std::string> GetNetworkType() override { return CarrierNetwork; }
    std::int64_t GetStorageTotalSpace() override { return StorageBytes; }
    int GetAvailMemory() override { return AvailableMegabytes; }
    bool IsCurrentlyLowMemory() override { return LowMemory; }
    std::string GetDeepLinkJson() override { return DeepLinkJson; }
    void StartStallMonitor(int milliseconds) override { StallThreshold = milliseconds; }
    void RequestPermission(const std::string& permission) override { Permissions.push_back(permission); }

    std::optional<std::string> CarrierNetwork;
    std::int64_t StorageBytes = std::int64_t(128) << 30;
    int AvailableMegabytes = 2048;
    bool LowMemory = false;
    std::string DeepLinkJson;
    std::optional<int> StallThreshold;
    std::vector<std::string> Permissions;
};

/// Runs the whole game on the engine's harness, with the platform's local forms.
class GameHarness : public EngineHarness {
public:
    GameHarness();
    ~GameHarness() override;

    /// Stands in for the user's pictures folder.
    Path PicturesFolder() const { return DataFolder() / "Pictures"; }

    /// The content service that the game asks, unless `Settings` names another. It lasts across restarts, can be
    /// scripted before `Start`, and takes its date from `Clock` at each start.
    Content::ContentService& Service();

    /// Lasts across restarts.
    ScriptedPlugin Plugin;
    /// Lasts across restarts. There are no ads unless a test sets `Ads.Online`.
    AdScript Ads;

    /// When false, only the models and systems start: no splash and no pages.
    bool ShowsPages = true;

    bool IsReady() const;
    /// Starts or restarts the game, and runs it to the ready signal. Throws when that does not come.
    void StartUntilReady();
    /// The same, and on until the splash has gone and the home page takes taps.
    void StartUntilHome();

    /// The analytics events of this run, in order. A test may clear it.
    std::vector<TrackedEvent> Events;
    std::vector<std::string> EventNames() const;
    int CountEvents(std::string_view name) const;
    /// The values of the last event of that name. Throws when there is none.
    const EventValues& ValuesOf(std::string_view name) const;

protected:
    void OnStarted() override;

private:
    std::unique_ptr<Content::ContentService> _service;
};

}  // namespace Velloran

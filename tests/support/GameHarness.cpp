/*
 * Starts the whole game with scripted surroundings and records the analytics events it sends.
 * OnStarted puts the content service, plug-in, ads and desktop services in place before it starts
 * the game or just its main bus. The StartUntil methods restart the game and then run it to a
 * given point, while the event methods search the recorded list.
 */
#include "support/GameHarness.h"

#include <algorithm>

#include "LocalContent.h"
#include "app/Game.h"
#include "app/MainBus.h"
#include "engine/core/Resources.h"
#include "platform/desktop/DesktopServices.h"

namespace Velloran {

GameHarness::GameHarness() {
    Settings["pictures_folder"] = PicturesFolder();
}

GameHarness::~GameHarness() {
    // Quits while the plug-in, the ad script and the content service still exist; the base
    // destructor runs only after they are gone.
    Quit();
}

Content::ContentService& GameHarness::Service() {
    // Made on first use, so what a test scripts before the start is in the same service that
    // OnStarted hands to the game.
    if (!_service) {
        // Beside the build's resources, so that each picture is made once for all tests.
        _service = StartLocalContent(*Deployment::LoadShipped(), Resources::Root().parent_path() / "test-content");
    }
    return *_service;
}

void GameHarness::OnStarted() {
    if (Deployment::Instance().Text("content_url").empty()) {
        Service().Catalogue().SetToday(std::chrono::sys_days(DateOf(Time::LocalNow()).time_since_epoch()));
        UseLocalContent(Service());
    }
    Lend<NativePlugin>(Plugin);
    Plugin.RelayApplicationEvents();
    Ads.Provide();
    ProvideDesktopServices();
    // Clearing and connecting come before the game starts, so events sent during its startup are
    // kept.
    Events.clear();
    EventJournal::Instance().Tracked.ConnectForever([this](const TrackedEvent& event) { Events.push_back(event); });
    if (ShowsPages) {
        StartGame();
    } else {
        MainBus::Instance().InitMainBus();
    }
}

bool GameHarness::IsReady() const {
    return MainBus::FrameworkReady().IsCompleted();
}

void GameHarness::StartUntilReady() {
    Restart();
    Await(MainBus::FrameworkReady());
}

void GameHarness::StartUntilHome() {
    StartUntilReady();
    if (!RunUntil([this] { return !Find("Splash"); })) {
        throw std::runtime_error("The splash did not go");
    }
}

std::vector<std::string> GameHarness::EventNames() const {
    std::vector<std::string> names;
    std::ranges::transform(Events, std::back_inserter(names), &TrackedEvent::Name);
    return names;
}

int GameHarness::CountEvents(std::string_view name) const {
    return static_cast<int>(std::ranges::count(Events, name, &TrackedEvent::Name));
}

const EventValues& GameHarness::ValuesOf(std::string_view name) const {
    // Searches from the back for the latest event. The returned reference points into Events, so
    // it holds only until that list changes.
    const auto found = std::ranges::find(Events.rbegin(), Events.rend(), name, &TrackedEvent::Name);
    if (found == Events.rend()) {
        throw std::runtime_error(fmt::format("No event {} was sent", name));
    }
    return found->Values;
}

}  // namespace Velloran

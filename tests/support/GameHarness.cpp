#include "support/GameHarness.h"

#include "LocalContent.h"
#include "app/Game.h"
#include "engine/core/Resources.h"
#include "platform/desktop/DesktopServices.h"

namespace Velloran {

GameHarness::~GameHarness() {
    Quit();
}

Content::ContentService& GameHarness::Service() {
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
    ProvideDesktopServices();
    StartGame();
}

}  // namespace Velloran

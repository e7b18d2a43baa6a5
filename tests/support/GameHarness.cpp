#include "support/GameHarness.h"

#include "app/Game.h"
#include "platform/desktop/DesktopServices.h"

namespace Velloran {

GameHarness::~GameHarness() {
    Quit();
}

void GameHarness::OnStarted() {
    ProvideDesktopServices();
    StartGame();
}

}  // namespace Velloran

#include "app/Game.h"

namespace Velloran {

void StartGame() {
    // TODO: register the page templates and show the splash.
}

}  // namespace Velloran

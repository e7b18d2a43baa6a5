/*
 * Applies the home configuration at start and offers it a refresh on each resume.
 */
#include "services/remote/RemoteConfigManager.h"

namespace Velloran {

Task<> RemoteConfigManager::Init() {
    _home.Init();
    return {};
}

void RemoteConfigManager::OnApplicationPause(bool paused) {
    if (!paused) {
        _home.TryUpdateRemoteConfig();
    }
}

}  // namespace Velloran

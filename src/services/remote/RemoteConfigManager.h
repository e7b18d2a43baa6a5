#pragma once

#include "app/Singleton.h"

namespace Velloran {

/// Owns the home configuration and the remote flags.
class RemoteConfigManager : public QSingleton<RemoteConfigManager> {
public:
    // TODO: refresh an old home configuration on resume.
    void OnApplicationPause(bool /*paused*/) {}
};

}  // namespace Velloran

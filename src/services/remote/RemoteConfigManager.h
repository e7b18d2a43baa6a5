#pragma once

#include <string>

#include "app/Singleton.h"
#include "services/remote/RemoteConfigFirebase.h"
#include "services/remote/RemoteConfigHome.h"

namespace Velloran {

/// Owns the two sources of remote configuration: the home configuration, which comes with the launch answer, and the
/// flags of the remote-config service. Main thread only.
class RemoteConfigManager : public QSingleton<RemoteConfigManager> {
public:
    /// Completes once the flags are applied, or as soon as it is known that there will be none.
    static Task<> FirebaseRemoteReady() { return Instance()._firebase.Ready(); }

    /// Applies the home configuration that `ConfigModel` holds.
    Task<> Init();
    /// Starts fetching the flags. Once per run.
    void InitFireBaseRemoteConfig() { _firebase.Init(); }
    /// Coming back refreshes a home configuration that has grown old.
    void OnApplicationPause(bool paused);

    DataFirebase GetFirebaseData(const std::string& key) const { return _firebase.GetFirebaseBool(key); }
    RemoteConfigFirebase& GetFireBase() { return _firebase; }

    // For the debug page.

    std::string GetLastRemoteHomeTime() const { return _home.GetLastUpdateTime(); }
    void SetDebugLastRemoteHomeTime() { _home.DebugSetLastTime(); }

private:
    RemoteConfigHome _home;
    RemoteConfigFirebase _firebase;
};

}  // namespace Velloran

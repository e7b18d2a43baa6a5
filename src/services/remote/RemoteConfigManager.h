#pragma once

#include <string>

#include "app/Singleton.h"

namespace Velloran {

/// One remote flag.
struct DataFirebase {
    bool IsHas = false;
    bool Data = false;

    /// A missing flag counts as on.
    bool IsOpen() const { return !IsHas || Data; }
};

// TODO: fetch the remote flags.
struct RemoteConfigFirebase {
    bool IsFinish = true;
};

/// Owns the home configuration and the remote flags.
class RemoteConfigManager : public QSingleton<RemoteConfigManager> {
public:
    // TODO: refresh an old home configuration on resume.
    void OnApplicationPause(bool /*paused*/) {}

    // TODO: apply the home configuration.
    Task<> Init() { return {}; }
    // TODO: complete once the remote flags are applied.
    static Task<> FirebaseRemoteReady() { return {}; }
    // TODO: read the flag.
    DataFirebase GetFirebaseData(const std::string& /*key*/) const { return {}; }
    RemoteConfigFirebase& GetFireBase() { return _firebase; }

private:
    RemoteConfigFirebase _firebase;
};

}  // namespace Velloran

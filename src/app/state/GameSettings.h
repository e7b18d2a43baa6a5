#pragma once

#include <atomic>
#include <string>

#include "app/Singleton.h"

namespace Velloran {

/// App-wide values that the device profile and the debug tools adjust. Main thread only, but for `FrameCount`.
class GameSettings : public QSingleton<GameSettings> {
public:
    static constexpr int DefaultThumbTextureCacheMax = 30;

    /// The frame number that log lines start with.
    std::atomic<int> FrameCount = 0;
    float GamingOutlineTextureScale = 1;
    /// How many thumbnail textures stay loaded.
    int ThumbTextureCacheMax = DefaultThumbTextureCacheMax;
    bool IsLowPhone = false;
    bool IsNeedAD = true;

    /// The address of the game's page in the store.
    static std::string POBAndroidUrl();
    /// Sets up the in-app bidding service.
    static void InitPOBOpenWarpSDK();
};

}  // namespace Velloran

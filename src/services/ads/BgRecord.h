#pragma once

#include "app/Singleton.h"

namespace Velloran {

/// Reports the time spent in the foreground and in the background.
class BgRecord : public QSingleton<BgRecord> {
public:
    bool IsAutoShowInterAD = false;

    // TODO: measure and report.
    void Start() {}
    void EnterBackground() {}
    void ExitBackground() {}
};

}  // namespace Velloran

#pragma once

#include "app/Singleton.h"

namespace Velloran {

/// Sends the value events that the remote rules ask for.
class RemoteEventMgr : public QSingleton<RemoteEventMgr> {
public:
    // TODO: load the rules and listen for revenue.
    void Init() {}
};

}  // namespace Velloran

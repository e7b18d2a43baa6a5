#pragma once

#include "app/Singleton.h"

namespace Velloran {

/// Sends the custom events that the remote rules ask for.
class ModelRemoteCustomEvent : public QSingleton<ModelRemoteCustomEvent> {
public:
    // TODO: load the rules and listen for the usage counters.
    void Init() {}
};

}  // namespace Velloran

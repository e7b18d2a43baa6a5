#pragma once

#include <vector>

#include "debug/pages/DebugPage.h"

namespace Velloran {

/// Edits the usage counters that the remote event rules test.
class RemoteEventDebug : public DebugPage {
private:
    void OnStart() override;
    /// Stops at the first field that holds no whole number.
    void ApplyValue();

    std::vector<Handle<InputField>> _inputs;
};

}  // namespace Velloran

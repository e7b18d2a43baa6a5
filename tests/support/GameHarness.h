#pragma once

#include "support/EngineHarness.h"

namespace Velloran {

/// Runs the whole game on the engine's harness, with the platform's local forms.
class GameHarness : public EngineHarness {
public:
    ~GameHarness() override;

protected:
    void OnStarted() override;
};

}  // namespace Velloran

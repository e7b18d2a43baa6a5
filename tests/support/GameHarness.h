#pragma once

#include <memory>

#include "content_service/ContentService.h"
#include "support/EngineHarness.h"

namespace Velloran {

/// Runs the whole game on the engine's harness, with the platform's local forms.
class GameHarness : public EngineHarness {
public:
    ~GameHarness() override;

    /// The content service that the game asks, unless `Settings` names another. It lasts across restarts, can be
    /// scripted before `Start`, and takes its date from `Clock` at each start.
    Content::ContentService& Service();

protected:
    void OnStarted() override;

private:
    std::unique_ptr<Content::ContentService> _service;
};

}  // namespace Velloran

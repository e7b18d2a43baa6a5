#pragma once

#include "engine/scene/Node.h"

namespace Velloran {

/// Covers the screen while a low-memory device rebuilds the painting page. It is part of the main scene. Main thread
/// only.
class CompLowLoading : public Component {
public:
    /// Null until the main scene is up.
    static CompLowLoading* Instance();

    /// Collects memory first.
    void Show();
    void Hide() { GetNode().SetActive(false); }

private:
    void OnCreate() override;
};

/// The cover starts hidden.
void BuildLowLoadingCover(Node& root);

}  // namespace Velloran

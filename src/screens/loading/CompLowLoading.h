#pragma once

#include "engine/scene/Node.h"

namespace Velloran {

/// Covers the screen while a low-memory device rebuilds the painting page.
class CompLowLoading : public Component {
public:
    // TODO: build the cover.
    static CompLowLoading* Instance() { return nullptr; }
    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }
};

}  // namespace Velloran

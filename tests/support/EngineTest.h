#pragma once

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "support/EngineHarness.h"

namespace Velloran {

/// A fixture with the engine running and one empty canvas, on which a unit is a pixel.
class EngineTest : public testing::Test {
protected:
    void SetUp() override {
        Engine.Start();
        Root = Scene::Instance().CreateRoot("Canvas");
        Root->Add<Canvas>();
    }

    EngineHarness Engine;
    Handle<Node> Root;
};

}  // namespace Velloran

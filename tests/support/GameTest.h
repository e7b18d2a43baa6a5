#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/MainBus.h"
#include "support/GameHarness.h"

namespace Velloran {

/// A fixture with the whole game run up to its ready signal, and no events listed yet.
class GameTest : public testing::Test {
protected:
    void SetUp() override {
        Game.StartUntilReady();
        Game.Events.clear();
    }

    GameHarness Game;
};

}  // namespace Velloran

/*
 * Gives the painting tests a running game, a driver that plays it, and short ways to the model,
 * the settings and the stored progress. SetUp has to reach the home page before a test opens a
 * picture. Saved reads what the gallery holds, which can lag behind the fills on the page.
 */
#pragma once

#include "app/state/CacheMgr.h"
#include "app/state/ConfigModel.h"
#include "painting/page/GamingController.h"
#include "painting/works/GallerySystem.h"
#include "pictures/Specimens.h"
#include "support/GameTest.h"
#include "support/PainterDriver.h"
#include "support/Pixels.h"

namespace Velloran {

using namespace Pictures::Specimens;

/// The game on its home page, for a player who has seen the first picture's tutorial.
class PaintingTest : public testing::Test {
protected:
    void SetUp() override {
        Game.StartUntilHome();
        CacheMgr::Instance().SetInt(PreferenceKey::GamingGuideOne, 1);
    }

    static GamingModel& Model() { return PainterDriver::Model(); }
    static ConfigModel& Config() { return MainBus::Get<ConfigModel>(); }
    static LevelSaveData Saved(const std::string& uuid) { return MainBus::Get<GallerySystem>().TryGetLevelSave(uuid); }
    GamingScrollController& View() const { return *Game.Get("Game/Viewport").Get<GamingScrollController>(); }

    /// Normalized, in the picture.
    static Vec2 Inside(const TinyArea& area) { return Vec2(area.Inside.X, 100 - area.Inside.Y) / 100.0f; }

    // Holds the pointer down for 0.8 seconds of game time before it lifts, so that the page takes
    // it for a long touch and not a tap.
    void LongTouch(Vec2 point) {
        Game.Send(PointerInput{PointerInput::Phase::Down, 0, point});
        Game.Advance(0.8);
        Game.Send(PointerInput{PointerInput::Phase::Up, 0, point});
    }

    // Declared before Player, which refers to it and so must be built after it and destroyed
    // first.
    GameHarness Game;
    PainterDriver Player{Game};
};

}  // namespace Velloran

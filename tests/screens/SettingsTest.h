#pragma once

#include "app/state/AppModel.h"
#include "painting/PaintingTest.h"
#include "support/Pages.h"

namespace Velloran {

/// The game on its home page, and the ways to and through the settings screen.
class SettingsTest : public PaintingTest {
protected:
    void SetUp() override {
        Pages::UseBlankThumbnails(Game);
        PaintingTest::SetUp();
    }

    static AppModel& App() { return MainBus::Get<AppModel>(); }

    void OpenSettings() {
        Game.Tap("Library/Settings");
        Pages::WaitFor(Game, "Popup/Setting");
    }

    void CloseSettings() {
        Game.Tap("Setting/Header/Close");
        Pages::WaitUntilGone(Game, "Popup/Setting");
    }

    /// Scrolls the settings screen to the node first.
    void TapOnPage(const Node& node) {
        const Node& viewport = Game.Get("Setting/Scroll");
        Node& content = viewport.Get<ScrollView>()->Content();
        const float wanted = content.AnchoredPosition().y - viewport.ToLocal(Game.CenterOf(node)).y;
        content.SetAnchoredY(std::clamp(wanted, 0.0f, std::max(content.Height() - viewport.Height(), 0.0f)));
        Game.Tap(node);
    }
    void TapOnPage(std::string_view path) { TapOnPage(Game.Get(path)); }
};

}  // namespace Velloran

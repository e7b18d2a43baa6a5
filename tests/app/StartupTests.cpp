/*
 * Tests the way from launch to the library: the events reported, the splash with its indicator and
 * retry button, a launch that fails or stalls, and quitting midway. The fixture holds a harness
 * that it does not start, so each test decides when and under which conditions the game runs.
 * Tests of a troubled launch first complete a normal run and then remove its cache, since cached
 * launch data would hide the service's fault.
 */
#include "app/state/AppModel.h"
#include "engine/ui/CanvasGroup.h"
#include "support/GameTest.h"

namespace Velloran {
namespace {

using testing::ElementsAre;

class Startup : public testing::Test {
protected:
    /// The events of start-up itself, without those of the lists and the ads.
    std::vector<std::string> LaunchEvents() const {
        std::vector<std::string> names = Game.EventNames();
        std::erase_if(names, [](const std::string& name) {
            // "first_load_app_fail" is dropped as well, since it neither ends in "_app" nor has
            // one of the prefixes; the retry test counts it separately.
            return !name.ends_with("_app") && !name.starts_with("app_") && !name.starts_with("ret_") &&
                   name != "display_homepage";
        });
        return names;
    }

    float AlphaOf(std::string_view path) const { return Game.Get(path).Get<CanvasGroup>()->Alpha(); }

    /// Starts a later run without cached launch data, so that the launch depends on the service's answers.
    void StartWithoutCache(const Content::Fault& fault) {
        Game.StartUntilReady();
        Game.Quit();
        std::filesystem::remove_all(Game.DataFolder() / "Cache");
        Game.AllowErrors("[MainSystem]");
        Game.Service().Script().Fail(Content::Routes::Launch, fault);
        Game.Start();
    }

    GameHarness Game;
};

TEST_F(Startup, AFirstRunASecondRunAndANewDay) {
    Game.StartUntilReady();
    EXPECT_THAT(LaunchEvents(), ElementsAre("first_load_app", "app_start_loading", "app_sdk_comp", "display_homepage",
                                            "network_status_app"));
    EXPECT_EQ(Game.ValuesOf("app_start_loading"), (EventValues{{"type", "normal"}, {"action", ""}, {"detail", ""}}));
    MainBus::Get<AppModel>().SetDailyPlayLevelCount(2);

    // Still the day of the first run, so no return is reported and the daily count stays at 2.
    Game.Clock.SetLocal({2026, 3, 10, 23, 50});
    Game.StartUntilReady();
    EXPECT_THAT(LaunchEvents(), ElementsAre("open_load_app", "app_start_loading", "app_sdk_comp", "display_homepage",
                                            "network_status_app"));
    EXPECT_EQ(MainBus::Get<AppModel>().DailyPlayLevelCount(), 2);

    // Only twenty minutes later, but on a new date: the calendar and not the hours passed brings
    // "ret_2d" and sets the daily count to 0.
    Game.Clock.SetLocal({2026, 3, 11, 0, 10});
    Game.StartUntilReady();
    EXPECT_THAT(LaunchEvents(), ElementsAre("open_load_app", "ret_2d", "app_start_loading", "app_sdk_comp",
                                            "display_homepage", "network_status_app"));
    EXPECT_EQ(MainBus::Get<AppModel>().DailyPlayLevelCount(), 0);
    EXPECT_THAT(Game.Plugin.Permissions, ElementsAre("android.permission.POST_NOTIFICATIONS"));
}

TEST_F(Startup, AQuickLaunchShowsNoIndicatorAndUncoversTheLibrary) {
    Game.StartUntilReady();
    Game.Advance(2.5);
    EXPECT_EQ(AlphaOf("Splash/Loading"), 0);
    EXPECT_EQ(Game.Get("Splash/Waves").AnchoredPosition().y, 0);
    Game.Advance(0.3);
    EXPECT_FALSE(Game.Find("Splash"));
    EXPECT_EQ(MainBus::Get<AppModel>().CurrentPageType, PageType::Library);
    EXPECT_TRUE(Game.Find("Main/Library"));
    EXPECT_FALSE(Game.Find("Main/Daily"));
}

TEST_F(Startup, AFailedLaunchOffersRetriesUntilOneSucceeds) {
    StartWithoutCache(Content::Fault::Body("no launch data"));
    for (int failures = 1; failures <= 2; ++failures) {
        Game.Advance(4);
        EXPECT_FALSE(Game.IsReady());
        EXPECT_EQ(Game.CountEvents("first_load_app_fail"), failures);
        EXPECT_EQ(AlphaOf("Splash/Failed"), 1);
        EXPECT_EQ(AlphaOf("Splash/Loading"), 0);
        EXPECT_THAT(LaunchEvents(), ElementsAre("open_load_app", "app_start_loading", "app_sdk_comp"));
        // The first retry meets the fault again; the second, tapped after the script is cleared,
        // succeeds.
        if (failures == 2) {
            Game.Service().Script().Clear();
        }
        Game.Tap("Splash/Failed/Retry");
    }
    // Tapped while the retry is under way. It must not start another launch, so "display_homepage"
    // may appear just once below.
    Game.Tap("Splash/Failed/Retry");
    ASSERT_TRUE(Game.RunUntil([this] { return !Game.Find("Splash"); }));
    EXPECT_THAT(LaunchEvents(), ElementsAre("open_load_app", "app_start_loading", "app_sdk_comp", "display_homepage",
                                            "network_status_app"));
    EXPECT_EQ(MainBus::Get<AppModel>().CurrentFrontSecond, 2);
}

TEST_F(Startup, ASlowLaunchShowsThePulsingIndicator) {
    StartWithoutCache(Content::Fault::Stall());
    // The stalled request gives no answer for which the harness could wait.
    Game.WaitsForNetwork = false;
    Game.Advance(2.9);
    EXPECT_EQ(AlphaOf("Splash/Loading"), 0);
    Game.Advance(1.3);
    EXPECT_EQ(AlphaOf("Splash/Loading"), 1);
    // The dots pulse, so their alpha is only held to the range from 0.35 to 0.65.
    EXPECT_NEAR(AlphaOf("Splash/Loading/Dots"), 0.5, 0.15);
}

TEST_F(Startup, QuittingInAnyFrameOfStartUpIsClean) {
    // Each restart cuts off the start-up of the round before, after 0 to 7 frames, and the full
    // start below cuts off the last.
    for (int frames = 0; frames < 8; ++frames) {
        Game.Restart();
        Game.Step(frames);
    }
    Game.StartUntilReady();
}

}  // namespace

}  // namespace Velloran

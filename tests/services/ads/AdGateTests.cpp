/*
 * Checks when an ad request is let through and when it is refused: by the spacing of requests, the
 * device and its memory, the player's progress, and the time spent away. Each request leaves a
 * "handle_ad_action" event with the decision, and most expectations read those events. A decision
 * of "normal" means only that the request was let through; the ad itself may still fail to load or
 * display.
 */
#include "engine/core/Device.h"
#include "services/ads/AdTest.h"

namespace Velloran {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using AdGateTest = AdTest;

TEST_F(AdGateTest, RewardedRequestsMustBeThreeSecondsApart) {
    // With no ad to show, nothing covers the game between the requests, and the decisions can
    // still be read.
    Game.Ads.FailsToLoad = {AdFormat::Rewarded};
    Start();
    Gate().ShowRewarded("ngift");
    Game.Advance(2.98);
    Gate().ShowRewarded("ngift");
    // The refused request did not move the stamp.
    Game.Step(2);
    Gate().ShowRewarded("ngift");
    EXPECT_THAT(Decisions(), ElementsAre("reward_ad normal", "reward_ad too_fast", "reward_ad normal"));
}

TEST_F(AdGateTest, TheDeviceAndItsMemoryRefuseEachKindByItsOwnRule) {
    Game.MemoryMegabytes = 3072;
    Game.Plugin.AvailableMegabytes = 300;
    Game.Plugin.LowMemory = true;
    Game.Ads.FailsToLoad = {AdFormat::Interstitial, AdFormat::Rewarded};
    Start();
    // Names this device second in a comma-separated list, so the model has to be found inside it.
    // The rule needs less free memory than the limit: 300 megabytes are refused at 301 but not at
    // 300.
    const auto listed = [](int megabytes, const char* kind) {
        return nlohmann::json{{"is_device_close_ad", true},
                              {"device_close_ad_str", "other," + DeviceInfo::Instance().Model},
                              {"device_close_ad_memory", megabytes},
                              {fmt::format("is_device_close_{}_ad", kind), true},
                              {"low_memory_release", false}};
    };
    // The decisions for a banner, an interstitial and a rewarded ad.
    const std::pair<nlohmann::json, Texts> cases[] = {
        {listed(301, "banner"), {"close_device", "normal", "normal"}},
        {listed(301, "inter"), {"normal", "close_device", "normal"}},
        {listed(301, "reward"), {"normal", "normal", "close_device"}},
        {listed(300, "reward"), {"normal", "normal", "normal"}},
        {{{"is_low_memory_close_banner_ad", true}}, {"close_low_memory", "normal", "close_gaming"}},
        {{{"low_memory_close_inter_ad", 301}, {"low_memory_close_reward_ad", 301}}, {"normal", "close", "close"}},
        {{{"low_memory_release", false}, {"low_memory_release_mb", 301}}, {"normal", "normal", "close_gaming_memory"}},
    };
    for (const auto& [home, decisions] : cases) {
        SCOPED_TRACE(home.dump());
        // Replaces the whole remote configuration, so a key that a case leaves out falls back to
        // its default. That is why rewarded ads close in the case that only sets the banner
        // switch: low_memory_release is absent there.
        Config().RemoteConfigJson = home;
        // Longer than the three seconds between rewarded requests, or the spacing rule would
        // answer instead of the rule under test.
        Game.Advance(3.1);
        Game.Events.clear();
        Gate().ShowBanner({});
        EXPECT_FALSE(Game.Await(Gate().ShowInterstitial("background")));
        EXPECT_FALSE(Game.Await(Gate().ShowRewarded("ngift")));
        EXPECT_EQ(Sent("handle_ad_action", {"actionType"}), decisions);
        // Only an interstitial that passes the gate goes on to be requested.
        EXPECT_EQ(Game.CountEvents("act_int_ads"), decisions[1] == "normal" ? 1 : 0);
    }
}

TEST_F(AdGateTest, TheAdsAroundAPictureWaitForTheProtectionAndTheTimer) {
    Start();
    // Sets the three conditions, asks for both ads and gives the placements that got through. More
    // than 3 minutes, more than 3 pictures and more than 30 timer ticks are needed together, so
    // (4, 4, 31) is the smallest set that passes.
    const auto asks = [this](int minutes, int pictures, int timer) {
        App().SetCurrentPlayMinutes(minutes);
        App().SetCurrentPlayLevelCount(pictures);
        Config().ResetAdTimer();
        for (int tick = 0; tick < timer; ++tick) {
            Config().AdTimerCounter();
        }
        Game.Events.clear();
        Gate().ShowADInterWhenEnter();
        Gate().ShowADInterWhenLeave();
        Game.Step(7);
        return Sent("handle_ad_action", {"from"});
    };
    EXPECT_THAT(asks(3, 4, 31), IsEmpty());
    EXPECT_THAT(asks(4, 3, 31), IsEmpty());
    EXPECT_THAT(asks(4, 4, 30), IsEmpty());

    // An ad that does not come leaves the timer running; one that does starts it again.
    Game.Ads.FailsToDisplay = {AdFormat::Interstitial};
    EXPECT_THAT(asks(4, 4, 31), ElementsAre("enter_paint", "quit_paint"));
    EXPECT_TRUE(Config().NeedShowAdEnter());
    Game.Ads.FailsToDisplay.clear();
    Game.Step(3);
    // The switch holds back only the ad on entering; the one on leaving still comes.
    Config().InterstitialAdOnEnterLevel = false;
    EXPECT_THAT(asks(4, 4, 31), ElementsAre("quit_paint"));
    CloseAd();
    EXPECT_FALSE(Config().NeedShowAdLeave());
}

TEST_F(AdGateTest, AReturningPlayerSeesAnAdOnlyAfterMoreThanTwoWholeMinutes) {
    Start();
    EndAdProtection();
    // The time away is taken in whole seconds: 120.9 counts as 120, which is not more than two
    // minutes, while 121 is.
    StayAway(120.9);
    Game.Step(5);
    EXPECT_THAT(Decisions(), IsEmpty());
    StayAway(121);
    CloseAd();
    EXPECT_THAT(Placements("close_int_ads"), ElementsAre("background"));
    EXPECT_FALSE(Config().NeedShowAdEnter());
}

}  // namespace

}  // namespace Velloran

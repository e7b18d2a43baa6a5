/*
 * Follows ads from loading through display to closing, with placeholder services whose bids, loads
 * and displays can be made to fail. The wrapper's calls for full-screen ads give tasks, which a
 * test keeps while it plays the ad and awaits afterwards for the result. Banners load anew on
 * their own, so their tests let time pass and read the counters and sums that are kept between
 * launches. Much of what is checked is the exact order and content of the reported events.
 */
#include "app/NotifyMgr.h"
#include "app/state/GameSettings.h"
#include "engine/core/Application.h"
#include "services/ads/AdSystem.h"
#include "services/ads/AdTest.h"
#include "services/ads/BgRecord.h"
#include "services/ads/RecordBanner.h"

namespace Velloran {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdWrapperTest : public AdTest {
protected:
    static ADWrapper& Wrapper() { return AdSystem::ADWrapper(); }

    /// Lets the banner that shows, or fails to load, come round this many times.
    void RefreshBanner(int times) {
        // Longer frames get through the long waits in fewer steps, and the usual length is put
        // back afterwards. A refresh can fall due within a frame and wait for its end, so each
        // round is given one frame of 0.25 seconds more.
        const double frame = std::exchange(Game.FrameSeconds, 0.25);
        Game.Advance(times * (PlaceholderBanner::RefreshSeconds + 0.25) + 1);
        Game.FrameSeconds = frame;
    }
};

TEST_F(AdWrapperTest, LoadsEachKindAfterItsDelayAndBidsOnlyForTheFirstLoad) {
    Game.Ads.FailsToBid = true;
    Game.Ads.FailsToLoad = {AdFormat::Interstitial};
    Game.StartUntilReady();
    // Waits further and gives the loads so far, interstitial first. The times add up: the
    // interstitial loads between 0.45 and 0.65 seconds, the rewarded ad between 1.45 and 2.45, and
    // the failed interstitial is tried again by 2.75.
    const auto loadsAfter = [this](double seconds) {
        Game.Advance(seconds);
        return std::pair(Game.Ads.Loads[AdFormat::Interstitial], Game.Ads.Loads[AdFormat::Rewarded]);
    };
    EXPECT_EQ(loadsAfter(0.45), std::pair(0, 0));
    EXPECT_EQ(loadsAfter(0.2), std::pair(1, 0));
    Game.Ads.FailsToBid = false;
    Game.Ads.FailsToLoad.clear();
    EXPECT_EQ(loadsAfter(0.8), std::pair(1, 0));
    EXPECT_EQ(loadsAfter(1.0), std::pair(1, 1));
    EXPECT_EQ(loadsAfter(0.3), std::pair(2, 1));

    EXPECT_THAT(Sent("loading_int_ads", {"status"}), ElementsAre("false", "true"));
    EXPECT_THAT(Sent("loading_rv_ads", {"status", "messaging_medium"}), ElementsAre("true Placeholder"));
    // Three loads brought only two bid results, an error for the interstitial and a response for
    // the rewarded ad. The second interstitial load went without a bid.
    EXPECT_THAT(Game.Ads.ExtraParameters, ElementsAre("amazon_ad_error", "amazon_ad_response"));
    // The rewarded bid is still the last one, although an interstitial was loaded after it.
    EXPECT_EQ(Game.Ads.Bids.back().Slot, "local-bidding-rewarded-slot");
    EXPECT_EQ(Game.Ads.Bids.back().Size, Vec2i(320, 480));
    EXPECT_EQ(App().ConsentFlowUserGeography, static_cast<int>(ConsentGeography::Other));
}

TEST_F(AdWrapperTest, WithoutABiddingAppIdEveryLoadGoesStraightToMediation) {
    Game.Settings["bidding_app_id"] = "";
    Start();
    Wrapper().ShowBanner({});
    Game.Step(2);
    // All three kinds must load, or the empty list of bids would prove nothing.
    EXPECT_TRUE(Wrapper().HasInterstitial() && Wrapper().HasRewarded() && ShowsBanner());
    EXPECT_THAT(Game.Ads.Bids, IsEmpty());
}

TEST_F(AdWrapperTest, AnInterstitialIsReportedFromRequestToCloseAndTakesAllInput) {
    Start();
    std::vector<double> revenues;
    NotifyMgr::Instance().Notify.AddListener(NotifyKey::AdRevenue, [&](double value) { revenues.push_back(value); });
    const Task<bool> shown = Wrapper().ShowInterstitial("enter_paint");
    WaitForAd();
    const double gameTime = Time::GameTime();
    // A second full-screen ad is refused while one shows, and the event list below holds no trace
    // of the attempt.
    EXPECT_FALSE(Game.Await(Wrapper().ShowRewarded("ngift")));
    // The ad lies over the navigation, so this tap must not change the page, which is checked
    // further down.
    Game.Tap("Navigation/ToDaily");
    Game.Tap("PlaceholderAd/Card");
    Game.Advance(2.6);
    // Game time stands still under the ad, although 2.6 seconds of frames have run.
    EXPECT_EQ(Time::GameTime(), gameTime);
    Game.PressBack();
    Game.Step(3);

    EXPECT_TRUE(Game.Await(shown));
    EXPECT_EQ(App().CurrentPageType, PageType::Library);
    // The last entry is the load of the next interstitial, which follows the closing.
    EXPECT_THAT(Game.EventNames(), ElementsAre("act_int_ads", "display_int_ads", "day1_view_1int", "ad_impression",
                                               "Ad_Impression_Revenue", "ad_revenue_default", "click_int_ads",
                                               "close_int_ads", "loading_int_ads"));
    EXPECT_THAT(Sent("close_int_ads", {"reason_investigation", "time", "ads"}),
                ElementsAre("enter_paint 2 Placeholder"));
    EXPECT_THAT(Sent("ad_impression", {"ad_source", "ad_format", "ad_unit_name", "value", "currency"}),
                ElementsAre("Placeholder INTER local-mediation-interstitial-unit 0.004 USD"));
    EXPECT_THAT(revenues, ElementsAre(0.004));
    EXPECT_EQ(App().CurrentIntersADCount(), 1);

    // The back key that closed the ad was not the first of the two that quit.
    Game.PressBack();
    EXPECT_FALSE(Application::Instance().QuitRequested());
}

TEST_F(AdWrapperTest, ARewardedAdPaysOnlyWhenWatchedToItsEnd) {
    Start();
    const Task<bool> watched = Wrapper().ShowRewarded("ngift");
    WatchAdToItsEnd();
    EXPECT_TRUE(Game.Await(watched));

    Game.Step(3);
    const Task<bool> cutShort = Wrapper().ShowRewarded("watermark");
    // Stops short of the reward, and the minute spent away must not count as watching.
    Game.Advance(PlaceholderRewardSeconds - 0.5);
    StayAway(60);
    CloseAd();
    EXPECT_FALSE(Game.Await(cutShort));
    // The shortened ad gives false to its caller but is still reported and counted, so the count
    // reaches 2.
    EXPECT_THAT(Placements("rec_rv_ads"), ElementsAre("ngift", "watermark"));
    EXPECT_EQ(App().CurrentRewardADCount(), 2);
    EXPECT_EQ(Game.CountEvents("day1_view_1v"), 1);
}

TEST_F(AdWrapperTest, AnAdThatFailsToDisplayOrIsMissingGivesFalseAndTheNextOneWorks) {
    Start();
    // One ad is already loaded, so the first request finds it and fails at display. No new one can
    // load after that, so the second request finds none.
    Game.Ads.FailsToDisplay = Game.Ads.FailsToLoad = {AdFormat::Rewarded};
    EXPECT_FALSE(Game.Await(Wrapper().ShowRewarded("ngift")));
    Game.Step(3);
    EXPECT_FALSE(Game.Await(Wrapper().ShowRewarded("ngift")));
    Game.Ads.FailsToDisplay = Game.Ads.FailsToLoad = {};
    // Long enough for the next try at loading, which now succeeds.
    Game.Advance(2.2);

    // With ads switched off the request gives false without an event, which is why only three rows
    // appear at the end.
    GameSettings::Instance().IsNeedAD = false;
    EXPECT_FALSE(Game.Await(Wrapper().ShowRewarded("ngift")));
    GameSettings::Instance().IsNeedAD = true;
    Wrapper().ShowRewarded("ngift");
    WaitForAd();
    EXPECT_THAT(Sent("act_rv_ads", {"status"}), ElementsAre("Yes", "None", "Yes"));
}

TEST_F(AdWrapperTest, ABannerHiddenWhileItsBidIsPendingLoadsButDoesNotShow) {
    Start();
    std::vector<float> heights;
    const auto keepHeight = [&](float height) { heights.push_back(height); };
    Wrapper().ShowBanner(keepHeight);
    // Hidden in the same frame it was asked for, before the bid has come back. The request is
    // still made and counted, but neither the strip nor the height callback may follow.
    Wrapper().HideBanner();
    Game.Step(5);
    EXPECT_EQ(RecordBanner::Instance().GetBannerRequestNum(), 1);
    EXPECT_FALSE(ShowsBanner());
    EXPECT_THAT(heights, IsEmpty());

    Wrapper().ShowBanner(keepHeight);
    Game.Step(5);
    // 50 points of a screen that is 375 points and 540 pixels wide.
    EXPECT_THAT(heights, ElementsAre(testing::FloatEq(72)));
    EXPECT_NEAR(Game.Get("PlaceholderBanner/Strip").WorldRect().Height, 72, 0.01);
    EXPECT_EQ(Game.Ads.Bids.back().Size, Vec2i(320, 50));
}

TEST_F(AdWrapperTest, BannerRevenueIsReportedTenAtATimeAndADamagedSumCountsAsNothing) {
    Game.Ads.Revenue[AdFormat::Banner] = 0.25;
    Start();
    // Text that is not a number counts as 0. Reading its beginning as 0.5 would make the sum below
    // 2.75.
    CacheMgr::Instance().SetString(PreferenceKey::BannerRevenueSum, "0,5x");
    Wrapper().ShowBanner({});
    // The first banner and 8 refreshes make 9 impressions, and 9 * 0.25 = 2.25 is stored but not
    // yet reported.
    RefreshBanner(8);
    EXPECT_EQ(CacheMgr::Instance().GetString(PreferenceKey::BannerRevenueSum), "2.25");
    EXPECT_EQ(Game.CountEvents("ad_impression"), 0);
    // The tenth impression reports 10 * 0.25 = 2.5 as one event and sets both the sum and the
    // count back to 0.
    RefreshBanner(1);
    EXPECT_THAT(Sent("ad_impression", {"ad_format", "value"}), ElementsAre("BANNER 2.5"));
    EXPECT_THAT(Sent("ad_revenue_005", {"value"}), ElementsAre("2.5")) << "a built-in revenue rule";
    EXPECT_EQ(CacheMgr::Instance().GetString(PreferenceKey::BannerRevenueSum), "0");
    EXPECT_EQ(CacheMgr::Instance().GetInt(PreferenceKey::BannerRevenueCount), 0);
}

TEST_F(AdWrapperTest, BannerCountersAreReportedAtTwentyRequestsAndAtTheNextLaunch) {
    const Texts counters{"requests_num", "impressions_num", "load_failure_num", "show_failure_num"};
    Game.Ads.FailsToLoad = {AdFormat::Banner};
    Start();
    Wrapper().ShowBanner({});
    // The first request and two refreshes fail, which makes 3 failures. With the 16 that follow,
    // the count stands at 19, one short of a report.
    RefreshBanner(2);
    Game.Ads.FailsToLoad.clear();
    RefreshBanner(16);
    EXPECT_THAT(Sent("banner_stat", counters), IsEmpty());
    // The report goes out at request 20, with 17 impressions and 3 failures. Request 21 starts the
    // next count and is what the following launch reports.
    RefreshBanner(2);
    EXPECT_THAT(Sent("banner_stat", counters), ElementsAre("20 17 3 3"));

    Game.StartUntilReady();
    EXPECT_THAT(Sent("banner_stat", counters), ElementsAre("1 1 0 0"));
    // The launch before has already sent and cleared the counters, so nothing is left to send.
    Game.StartUntilReady();
    EXPECT_THAT(Sent("banner_stat", counters), IsEmpty());
}

TEST_F(AdWrapperTest, ABackgroundPeriodCarriesTheLastAdOnceButNotTheAdThatGreetedThePlayer) {
    Start();
    // Stays away once, closes the ad if one greets the return, and gives the duration records that
    // follow. A status of 1 marks time in the app and 0 time away; act_time is in milliseconds.
    const auto recordsOfAnAbsence = [this](double seconds) {
        Game.Events.clear();
        // Half a millisecond more, so that rounding does not take a whole one away.
        StayAway(seconds + 0.0005);
        Game.Advance(0.5);
        if (ShowsAd()) {
            Game.Advance(2);
            CloseAd();
        }
        Game.Advance(1.1);
        return Sent("duration_stat", {"status", "act_time", "ad_type", "ad_id"});
    };
    Wrapper().ShowBanner({});
    Game.Step(5);
    Game.Tap("PlaceholderBanner/Strip");
    BgRecord::Instance().Start();
    Game.Clock.Pass(std::chrono::duration<double>(65.4005));
    EXPECT_THAT(recordsOfAnAbsence(7),
                ElementsAre("1 0  ", "0 0  ", "1 65400  ", "0 7000 BANNER local-mediation-banner-unit"));
    // The banner was used up by the absence before, so this one names no ad.
    EXPECT_EQ(recordsOfAnAbsence(8).back(), "0 8000  ");

    EndAdProtection();
    // 200 seconds away bring up an ad on the return. It came after the absence, so it belongs to
    // the next record and not to this one.
    EXPECT_EQ(recordsOfAnAbsence(200).back(), "0 200000  ");
    EXPECT_EQ(recordsOfAnAbsence(9).back(), "0 9000 INTER local-mediation-interstitial-unit");
}

TEST_F(AdWrapperTest, TheDebuggerAndTheConsentFormOpenAndClose) {
    Start();
    bool completed = false;
    AdMediation::Instance().ShowConsentFlow([&](const Status& status) { completed = static_cast<bool>(status); });
    // Declining also completes the flow with a good status, since the player did answer.
    Game.Tap("ConsentForm/Decline");
    EXPECT_TRUE(completed);
    Wrapper().ShowDebugger();
    Game.Tap("AdDebugger/Close");
    Game.Step();
    EXPECT_FALSE(Game.Find("ConsentForm") || Game.Find("AdDebugger"));
    // Time runs again once both windows are closed.
    EXPECT_GT(Time::DeltaTime(), 0);
}

}  // namespace

}  // namespace Velloran

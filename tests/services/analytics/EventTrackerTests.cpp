/*
 * Checks what the game reports to its analytics services: the form that values take, the counts at
 * which milestones are sent, and the details that need a remote switch. It also covers two side
 * paths, small ad revenues that are saved up until they are worth a purchase report, and the
 * journal that shows events in debug mode. Most tests call the tracker and then compare the
 * collected events, where the order and type of the values matter too.
 */
#include <thread>

#include "app/NotifyMgr.h"
#include "app/state/AppModel.h"
#include "app/state/CacheMgr.h"
#include "app/state/ConfigModel.h"
#include "services/analytics/EventTracker.h"
#include "services/analytics/PushMessages.h"
#include "support/GameTest.h"

namespace Velloran {
namespace {

using testing::ElementsAre;
using Analytics = GameTest;

TEST(EventFormat, GivesEachServiceItsForm) {
    // One value of each kind. As parameters, integers widen to 64 bits and a float becomes a
    // double with its rounding error visible, while as text the same float is the short "0.1". A
    // truth value stays one only in ToObjects, and a missing value becomes empty text in all three
    // forms.
    const EventValues values{{"s", "x"}, {"i", 1}, {"l", std::int64_t(2)}, {"f", 0.1f}, {"b", true}, {"n", {}}};
    EXPECT_EQ(EventFormat::ToParameters(values), (EventValues{{"s", "x"},
                                                              {"i", std::int64_t(1)},
                                                              {"l", std::int64_t(2)},
                                                              {"f", 0.10000000149011612},
                                                              {"b", "True"},
                                                              {"n", ""}}));
    EXPECT_EQ(EventFormat::ToTexts(values),
              (EventTexts{{"s", "x"}, {"i", "1"}, {"l", "2"}, {"f", "0.1"}, {"b", "True"}, {"n", ""}}));
    EXPECT_EQ(EventFormat::ToObjects({{"b", true}, {"n", {}}}), (EventValues{{"b", true}, {"n", ""}}));
}

TEST_F(Analytics, MilestonesAreSentOnlyAtTheirCounts) {
    // The loop goes through 0, 6, 8, 9 and 11 as well, for which nothing may be sent. Three
    // pictures send two events.
    for (int count = 0; count <= 11; ++count) {
        EventTracker::FinishLevelFirst24Hours(count);
    }
    // Cut down to 32 bits this count would be 1, so a milestone sent here would show that the
    // upper half was lost.
    EventTracker::PaintAreas("id", (std::int64_t(1) << 32) + 1);
    EXPECT_THAT(Game.EventNames(),
                ElementsAre("day1_finish_1img", "day1_finish_2img", "day1_finish_3img", "finish_3img_24h_act",
                            "day1_finish_4img", "day1_finish_5img", "day1_finish_7img", "day1_finish_10img"));
}

TEST_F(Analytics, ValuesKeepTheirOrderAndTypes) {
    // The lock type 7 comes out as its bare number. The place is sent as text, but the picture
    // count stays an integer.
    EventTracker::ClickLevelDetail("u", ShowInPage::My, 3, "all", "New", static_cast<LevelLockType>(7), 2);
    EXPECT_EQ(Game.ValuesOf("click_img_gallery"), (EventValues{{"id", "u"},
                                                               {"cause", "My"},
                                                               {"place", "3"},
                                                               {"complete_category_kind", "all"},
                                                               {"arrangement_method", "New"},
                                                               {"particular_kind", "7"},
                                                               {"img_num", 2}}));

    const AdInfo ad{.NetworkName = "network"};
    // The network named in the ad is what gets reported; the "source" passed beside it does not
    // appear.
    EventTracker::RewardADStartPlay("ngift", "source", &ad);
    EXPECT_EQ(Game.ValuesOf("display_rv_ads"),
              (EventValues{{"reason_investigation", "ngift"}, {"messaging_medium", "network"}}));
}

TEST_F(Analytics, DiagnosticDetailsNeedTheirRemoteSwitch) {
    ConfigModel& config = MainBus::Get<ConfigModel>();
    for (const bool on : {false, true}) {
        // The two details hang on different switches, a field of the model and a key of the remote
        // configuration, so both are turned together.
        config.Is_network_error_detail = on;
        config.RemoteConfigJson = {{"network_dns_log", on}};
        EventTracker::LaunchApiFailed("bad", "url", "NetSerialize", AsBytes("body"), "wifi");
        EventTracker::RecordDns("system", true);
        // The failure is reported either way and only its detail goes missing. The network_dns
        // event, by contrast, is not sent at all while its switch is off.
        EXPECT_EQ(EventFormat::Find(Game.ValuesOf("first_load_app_fail"), "detail"),
                  on ? EventValue("body") : EventValue());
        EXPECT_EQ(Game.CountEvents("network_dns"), on);
    }
}

TEST_F(Analytics, SmallRevenuesAddUpToAPurchase) {
    // Shared with the listener, so the total stays valid for as long as the listener is
    // registered.
    const auto announced = std::make_shared<double>();
    NotifyMgr::Instance().Notify.AddListener(NotifyKey::AdRevenue, [announced](double value) { *announced += value; });
    // The amounts add up to 0.004, 0.008 and then 0.012, which is enough for a purchase and
    // empties the store. The last one, 0.01, is enough by itself and leaves nothing behind.
    for (const auto& [revenue, stored] : {std::pair(0.004, "0.004"), {0.004, "0.008"}, {0.004, "0"}, {0.01, "0"}}) {
        Game.Events.clear();
        const Task<> reported = EventTracker::OnAdRevenue({{AdImpression::Value, revenue}});
        // Read before the task is awaited: these three events go out at once, whatever the sum has
        // reached.
        EXPECT_THAT(Game.EventNames(), ElementsAre("ad_impression", "Ad_Impression_Revenue", "ad_revenue_default"));
        Game.Await(reported);
        EXPECT_EQ(CacheMgr::Instance().GetString(PreferenceKey::UnreportedAdRevenue), stored);
    }
    // Each revenue is announced as it comes, whether or not it was saved up: 3 * 0.004 + 0.01 =
    // 0.022.
    EXPECT_DOUBLE_EQ(*announced, 0.022);
}

TEST_F(Analytics, DebugModeShowsEventsButNeverThePushToken) {
    std::vector<std::string> rows;
    EventJournal::Instance().DebugRow.ConnectForever(
        [&rows](const std::string& title, const std::string& text, int) { rows.push_back(title + text); });
    // Sent before debug mode is on, so it adds no row.
    EventTracker::ShowDaily();
    AppModel::SetDebugModel(true);
    EventTracker::RecommendEnable(true);
    EventTracker::SendCustomEvent("rule", EventTrackPlatform::QuenbyEvent | EventTrackPlatform::Thinking);
    // The platforms are listed in an order of their own, not in the order they were combined in
    // the call.
    EXPECT_THAT(rows, ElementsAre("recommend_enable - enable : True\n", "[Thinking, QuenbyEvent]rule"));

    // The token arrives on another thread. Joining it and then running a frame makes sure that it
    // has been taken over before the checks.
    std::thread(PushMessages::OnTokenReceived, "s3cret").join();
    Game.Step();
    EXPECT_EQ(AppModel::FcmToken(), "s3cret");
    EXPECT_EQ(Game.CountLogged("Registration Token"), 1);
    // The arrival is logged, but the token itself must not be.
    EXPECT_EQ(Game.CountLogged("s3cret"), 0);
    // The journal's listener refers to rows, so the game quits here while that vector still
    // exists.
    Game.Quit();
}

}  // namespace

}  // namespace Velloran

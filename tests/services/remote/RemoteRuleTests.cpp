/*
 * Checks the rules that the home configuration brings for sending extra events. A custom_event
 * rule fires when a counter of the player's meets its conditions, and a custom_revenue rule
 * gathers ad revenue and sends the sum. The tests serve rules, change counters or report revenue,
 * and compare the events sent since the last look. Restarts in between show what is stored with
 * the player and what begins anew.
 */
#include "app/NotifyMgr.h"
#include "app/state/AppModel.h"
#include "app/state/CacheMgr.h"
#include "services/analytics/OutboxTest.h"
#include "services/remote/RemoteEventMgr.h"

namespace Velloran {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class RemoteRules : public OutboxTest {
protected:
    // Builds a rule with a single condition. The sign says how the counter is compared with the
    // value: 1 for above, -1 for below and 0 for reached or equal.
    static Json Rule(const std::string& key, int behavior, int action, double value, int sign = 0, int platform = 0) {
        return {{"key", key},
                {"platform", platform},
                {"behavoir", behavior},
                {"conditions", Json::array({{{"action", action}, {"value", value}, {"equal", sign}}})}};
    }

    void StartWith(const std::string& kind, const std::vector<Json>& rules) {
        ServeHome({{kind, rules}});
        Game.StartUntilReady();
    }

    static AppModel& App() { return MainBus::Get<AppModel>(); }

    /// What the rules have sent since the last call, each with its value if it has one.
    Texts Sent() {
        Texts sent;
        // Taking the events empties the game's list. Those without a platform come from the game
        // itself rather than from a rule and are dropped.
        for (const TrackedEvent& event : std::exchange(Game.Events, {})) {
            if (event.Platform && event.Values.empty()) {
                sent.push_back(event.Name);
            } else if (event.Platform) {
                // Four significant digits hide the rounding errors of added revenues.
                sent.push_back(
                    fmt::format("{} {:.4}", event.Name, std::get<double>(EventFormat::Find(event.Values, "value"))));
            }
        }
        return sent;
    }

    // Reports the revenue through the notification for earned ads, then gives what the rules made
    // of it.
    Texts Earn(double revenue) {
        NotifyMgr::Instance().Notify.Dispatch(NotifyKey::AdRevenue, revenue);
        return Sent();
    }

    // Sets the total of finished pictures and does not add to it.
    Texts Finish(int pictures) {
        App().SetCurrentFinishLevelCount(pictures);
        return Sent();
    }
};

TEST_F(RemoteRules, CustomRulesRepeatAsTheirBehaviourSays) {
    // The third number picks the counter, here finished pictures. With behaviour 0 and sign 0 the
    // count must equal the value; with behaviours 1 and 2 reaching it is enough, so 2.5 is met at
    // 3. The second "once" would fire at any count above zero, but its key is taken, so it is
    // skipped.
    StartWith("custom_event", {Rule("always", 0, 3, 3, 1), Rule("once", 1, 3, 2.5), Rule("per_run", 2, 3, 2.5),
                               Rule("exactly", 0, 3, 3), Rule("below", 0, 3, 1, -1), Rule("odd_sign", 0, 3, 3, 5),
                               Rule("nowhere", 0, 3, 3, 0, 9), Rule("once", 0, 3, 0, 1)});
    EXPECT_THAT(Sent(), ElementsAre("below"));
    EXPECT_THAT(Finish(2), IsEmpty());
    EXPECT_THAT(Finish(3), ElementsAre("once", "per_run", "exactly"));
    EXPECT_THAT(Finish(4), ElementsAre("always"));
    EXPECT_THAT(Finish(5), ElementsAre("always"));

    RestartLater(1h);
    // At five pictures "always" still holds and "per_run" may fire again in the new run, whereas
    // "once" is remembered as sent.
    EXPECT_THAT(Sent(), ElementsAre("always", "per_run"));
}

TEST_F(RemoteRules, EachKindOfConditionReadsItsOwnCounter) {
    // By kind, with the numbers that the counters are given below.
    const int customNeeds[] = {11, 12, 13, 14, 15, 16, 17};
    // The same action number reads different counters in the two lists: action 2 is the days since
    // the start for custom events, but the pictures begun for revenue.
    const int valueNeeds[] = {14, 13, 17, 15, 16, 12, 11};
    Json custom, value;
    for (int index = 0; index < 7; ++index) {
        custom.push_back(Rule(fmt::format("c{}", index + 1), 1, index + 1, customNeeds[index]));
        value.push_back(Rule(fmt::format("v{}", index + 2), 0, index + 2, valueNeeds[index]));
    }
    ServeHome({{"custom_event", custom}, {"custom_revenue", value}});
    Game.StartUntilReady();
    App().SetCurrentPlayMinutes(11);
    // An hour more than twelve full days, so the day count is surely twelve.
    Game.Clock.Pass(12 * 24h + 1h);
    App().SetCurrentFinishLevelCount(13);
    App().SetCurrentPlayLevelCount(14);
    App().SetCurrentRewardADCount(15);
    App().SetCurrentIntersADCount(16);
    App().SetCurrentUseTipsCount(17);
    // The counters are set in the order of the action numbers, so a rule that read the wrong one
    // would come out of order.
    EXPECT_THAT(Sent(), ElementsAre("c1", "c2", "c3", "c4", "c5", "c6", "c7"));
    EXPECT_THAT(Earn(0), ElementsAre("v2 0", "v3 0", "v4 0", "v5 0", "v6 0", "v7 0", "v8 0"));
}

TEST_F(RemoteRules, TheBuiltInRulesGatherAcrossARestartAndCannotBeReplaced) {
    // This rule would send any revenue at once if it took the place of the built-in one with that
    // key. The silence after 0.004 shows that it does not.
    StartWith("custom_revenue", {Rule("ad_revenue_001", 0, 1, 0, 1)});
    EXPECT_THAT(Earn(0.004), IsEmpty());
    RestartLater(1h);
    // Handing over the same rules again must not clear the sums gathered so far.
    RemoteEventMgr::Instance().SetData(Config().RemoteConfigJson["custom_revenue"]);
    EXPECT_THAT(Earn(0.004), IsEmpty());
    EXPECT_THAT(Earn(0.004), ElementsAre("ad_revenue_001 0.012"));
    // The first rule sent its 0.012 and starts from nothing, so it sends 0.2. The other two had
    // not sent yet and still hold it, which makes 0.212.
    EXPECT_THAT(Earn(0.2), ElementsAre("ad_revenue_001 0.2", "ad_revenue_005 0.212", "ad_revenue_010 0.212"));
    EXPECT_THAT(Earn(0.01), ElementsAre("ad_revenue_001 0.01"));
}

TEST_F(RemoteRules, ARuleThatKeepsItsSumSendsItOnceAndThenEachRevenue) {
    // Behaviour 1 needs one finished picture. Until then revenue gathers, so 0.001 and 0.002 go
    // out together as 0.003, and after that each revenue goes out by itself, even after a restart.
    StartWith("custom_revenue", {Rule("kept", 1, 3, 1)});
    EXPECT_THAT(Earn(0.001), IsEmpty());
    Finish(1);
    EXPECT_THAT(Earn(0.002), ElementsAre("kept 0.003"));
    Finish(2);
    RestartLater(1h);
    EXPECT_THAT(Earn(0.004), ElementsAre("kept 0.004"));
}

TEST_F(RemoteRules, BadRulesAreSkippedOneByOneAndSpareThePlayersHints) {
    // Twelve entries are ignored. The first two are well formed, but their keys are names the game
    // already uses for stored values, and sending them would overwrite the player's data. The last
    // has no conditions and fires on any revenue.
    StartWith("custom_revenue", Json::parse(R"([
        {"key": "ItemTipsCount", "conditions": []}, {"key": "LastFetchDaily", "conditions": []}, {"conditions": []},
        7, null, {"key": "a"}, {"key": "b", "conditions": {}}, {"key": "c", "conditions": [1]},
        {"key": "d", "conditions": [{"action": 99}]}, {"key": "e", "conditions": [{"value": "x"}]},
        {"key": "f", "conditions": [{"value": 1e300}]}, {"key": "g", "platform": [], "conditions": []},
        {"key": "sound", "conditions": []}])"));
    CacheMgr::Instance().SetInt(PreferenceKey::ItemTipsCount, 42);
    EXPECT_THAT(Earn(0.001), ElementsAre("sound 0.001"));
    EXPECT_EQ(CacheMgr::Instance().GetInt(PreferenceKey::ItemTipsCount), 42);
    EXPECT_EQ(Game.CountLogged("is ignored"), 12);
}

TEST_F(RemoteRules, ARuleReachesOnlyItsPlatform) {
    std::vector<Json> rules;
    for (int platform = 0; platform <= 4; ++platform) {
        rules.push_back(Rule(fmt::format("p{}", platform), 1, 3, 1, 0, platform));
    }
    StartWith("custom_event", rules);
    Finish(1);
    Game.Quit();
    for (const auto& [outbox, expected] : {std::pair("general-analytics", "01"),
                                           {"attribution", "03"},
                                           {"own-events", "04"},
                                           {"product-analytics", "0"},
                                           {"social", ""}}) {
        // Adds the platform's digit once for each event received, so a rule that arrived twice
        // would show as a doubled digit. Platform 2 reaches none of these outboxes.
        std::string reached;
        for (const char platform : std::string("01234")) {
            reached.append(Received(outbox, {'p', platform}).size(), platform);
        }
        EXPECT_EQ(reached, expected) << outbox;
    }
}

}  // namespace
}  // namespace Velloran

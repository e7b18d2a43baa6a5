/*
 * Checks how values from the home configuration and the remote flags reach the game. Home values
 * are applied by RemoteConfigManager at launch and again when the player comes back after a long
 * time, while flags are fetched separately and can fail on their own. The tests serve a
 * configuration or set the flags, launch the game, and read the settings, flags or recommended
 * pictures. Several launch repeatedly, because stored values from one run affect the next.
 */
#include "app/state/AppModel.h"
#include "app/ui/UIEvents.h"
#include "app/util/UtilQuill.h"
#include "catalogue/lists/ModelForYou.h"
#include "catalogue/recommend/RecommendHelper.h"
#include "services/analytics/OutboxTest.h"
#include "services/remote/RemoteConfigManager.h"

namespace Velloran {
namespace {

using namespace std::chrono_literals;

class RemoteConfig : public OutboxTest {
protected:
    // The text shows both whether the flag has a value and what it reads as, so a missing flag can
    // be told from one that is false.
    static std::string Flag(const std::string& key) {
        return RemoteConfigManager::Instance().GetFirebaseData(key).ToString();
    }

    // Only the clock moves while the game is paused. No frames run in between, so whatever happens
    // is due to the return.
    void Away(std::chrono::seconds time) {
        Game.Pause();
        Game.Clock.Pass(time);
        Game.Resume();
    }

    /// Launches, and gives the number of pictures that are recommended.
    int LaunchAndCountRecommended() {
        Game.Restart();
        // The handler stays connected after this method returns, so it shares ownership of the
        // counter rather than pointing to a local. Without an event the count stays zero.
        const auto count = std::make_shared<int>();
        MainBus::Event<ComEventInsertRecommend>().ConnectForever(
            [count](const ComEventInsertRecommend& event) { *count = static_cast<int>(event.Levels.size()); });
        Game.Advance(3);
        return *count;
    }
};

TEST_F(RemoteConfig, NumbersAreRoundedAndUnsuitableValuesSkipped) {
    Game.StartUntilReady();
    constexpr int Untouched = 77;
    // Halves go to the even neighbour: 29.5 and 30.5 both give 30. Numbers pass through a float
    // first, so 30.5000001 becomes 30.5 and then 30, and 16777217 loses its last unit. 2147483647
    // is skipped because as a float it is 2147483648, which no int holds.
    const std::pair<nlohmann::json, int> cases[] = {
        {29.5, 30},         {30.5, 30},        {-2.5, -2},           {30.5000001, 30},        {16777217, 16777216},
        {"30", Untouched},  {true, Untouched}, {nullptr, Untouched}, {2147483647, Untouched}, {-3e9, Untouched},
        {1e300, Untouched},
    };
    for (const auto& [value, expected] : cases) {
        Config().InterstitialAdWaitTime = Untouched;
        // The second entry is a number for a switch, so it must be skipped and leave the switch
        // on.
        Config().RemoteConfigJson = {{"InterstitialAdWaitTime", value}, {"InterstitialAdOnEnterLevel", 0}};
        RemoteConfigManager::Instance().Init();
        EXPECT_EQ(Config().InterstitialAdWaitTime, expected) << value;
        EXPECT_TRUE(Config().InterstitialAdOnEnterLevel);
    }
}

TEST_F(RemoteConfig, ThePlayersSettingsAreSetOnlyInTheFirstRun) {
    ServeHome({{"SettingVibrate", false}, {"SettingHighlightStyle", 2}, {"HighlightScale", 80}});
    Game.StartUntilReady();
    EXPECT_FALSE(Config().SettingVibrate());
    EXPECT_EQ(Config().SettingHighlightStyle(), 2);
    // The player's own choice, which the configuration of the next day must not undo.
    Config().SetSettingVibrate(true);

    ServeHome({{"SettingVibrate", false}, {"SettingHighlightStyle", 3}, {"HighlightScale", 90}});
    RestartLater(24h);
    EXPECT_TRUE(Config().SettingVibrate());
    EXPECT_EQ(Config().SettingHighlightStyle(), 2);
    // The scale is not one of the player's settings, so it does follow the new configuration.
    EXPECT_EQ(Config().HighlightScale(), 90);
}

TEST_F(RemoteConfig, ComingBackAfterAnHourRefreshesOnce) {
    Game.ShowsPages = true;
    Game.StartUntilHome();
    ServeHome({{"TreasureItemCount", 9}});
    RemoteConfigManager::Instance().SetDebugLastRemoteHomeTime();
    EXPECT_EQ(RemoteConfigManager::Instance().GetLastRemoteHomeTime(), "59.5分钟前");
    const int launches = CountRequests(Routes::Launch);

    // 59.5 minutes and these 30 seconds make just an hour, which is not yet enough for a refresh.
    Away(30s);
    Game.Step(10);
    EXPECT_EQ(CountRequests(Routes::Launch), launches);

    Away(1s);
    // The second return comes while the first one's refresh has barely begun, and must not ask
    // again.
    Away(1s);
    Game.Step(10);
    EXPECT_EQ(CountRequests(Routes::Launch), launches + 1);
    EXPECT_EQ(Config().TreasureItemCount, 9);
}

TEST_F(RemoteConfig, AFailedRefreshKeepsTheOldValuesAndIsTriedAgain) {
    Game.ShowsPages = true;
    ServeHome({{"TreasureItemCount", 9}, {"network_dns_log", true}});
    Game.StartUntilHome();
    AllowNetworkErrors();
    // The clock jumps only once. The later rounds refresh after a second away because a failed
    // attempt does not count as a refresh.
    Game.Clock.Pass(2h);
    for (const Fault& fault : {Fault::Status(500), Fault::Body(HotelPage), Fault::Body(R"({"pigeon_hole": []})")}) {
        // Checked at the start of each round, this shows that the failure of the round before left
        // the switch alone.
        EXPECT_TRUE(UtilQuill::IsOpenByRemoteHome("network_dns_log", false));
        Script().Clear();
        Script().Fail(Routes::Launch, fault);
        Away(1s);
        Game.Advance(5);
    }
    // The last answer was sound, but had no configuration.
    EXPECT_FALSE(UtilQuill::IsOpenByRemoteHome("network_dns_log", false));
    // The sound answer replaced the stored switches, but a value it did not mention keeps what it
    // had.
    EXPECT_EQ(Config().TreasureItemCount, 9);
}

TEST_F(RemoteConfig, AFailedFetchLeavesTheDefaultFlags) {
    Game.Settings["remote_flags"] = {{"recommend_enable", false}, {"user_guide_enable", false}};
    for (const auto& [outcome, logged] : {std::pair("throttled", "Fetch throttled until 2026-03-10T11:00"),
                                          {"error", "Fetch failed for unknown reason"},
                                          {"pending", "Latest Fetch call still pending."},
                                          {"broken", "Fetch failed"}}) {
        // Logs add up over the launches, and "Fetch failed" is also part of an earlier outcome's
        // message, so only the increase is compared.
        const int before = Game.CountLogged(logged);
        Game.Settings["remote_flags_fetch"] = outcome;
        Game.Restart();
        Game.Await(RemoteConfigManager::FirebaseRemoteReady());
        EXPECT_EQ(Game.CountLogged(logged), before + 1);
        // The served flags say false, but without a fetch the built-in default of true holds. The
        // other flag has no default and therefore no value.
        EXPECT_EQ(Flag("recommend_enable"), "isHas:True, data:True");
        EXPECT_EQ(Flag("user_guide_enable"), "isHas:False, data:False");
    }
}

TEST_F(RemoteConfig, TheGameLaunchesWithoutTheServices) {
    Game.AllowErrors("[Firebase]");
    Game.Settings["remote_flags"] = {{"recommend_enable", false}};
    for (const char* outcome : {"unavailable", "broken"}) {
        Game.Settings["analytics_dependencies"] = outcome;
        // Without the flag service, the served false is not seen and two pictures are still
        // recommended.
        EXPECT_EQ(LaunchAndCountRecommended(), 2);
        Game.Advance(2);
        EXPECT_TRUE(Game.IsReady());
        EXPECT_EQ(Flag("recommend_enable"), "isHas:False, data:False");
        EXPECT_EQ(AppModel::FcmToken(), "");
    }
    EXPECT_THAT(Lines("general-analytics"), testing::IsEmpty());
    EXPECT_THAT(Received("product-analytics", "display_homepage"), testing::SizeIs(2));
}

TEST_F(RemoteConfig, TheRecommendationFollowsTheFlag) {
    ServeHome({{"RecommendNum", 3}});
    Game.Settings["remote_flags"] = {{"recommend_enable", false}};
    EXPECT_EQ(LaunchAndCountRecommended(), 0);
    EXPECT_EQ(Game.ValuesOf("recommend_enable"), (EventValues{{"enable", false}}));

    // With no flag served, the default applies again and the count comes from RecommendNum.
    Game.Settings["remote_flags"] = Json::object();
    EXPECT_EQ(LaunchAndCountRecommended(), 3);
}

TEST_F(RemoteConfig, WithoutFlagsTheHomeConfigurationSwitchesTheRecommendationOff) {
    Game.AllowErrors("[Firebase]");
    Game.Settings["analytics_dependencies"] = "unavailable";
    ServeHome({{"recommend_enable", false}});
    // The switch is stored, and a launch reads it before it applies its own configuration.
    Game.StartUntilReady();
    EXPECT_EQ(LaunchAndCountRecommended(), 0);
}

class ForYouSwitches : public RemoteConfig, public testing::WithParamInterface<std::tuple<bool, bool>> {};

// Of the four combinations only true and true opens the feature, and the tracked event reports
// that joint result, not either source.
TEST_P(ForYouSwitches, NeedBothSources) {
    const auto [home, flag] = GetParam();
    ServeHome({{"foryou_to_new_logic_enable", home}});
    Game.Settings["remote_flags"] = {{"foryou_to_new_logic_enable", flag}};
    Game.StartUntilReady();
    EXPECT_EQ(ModelForYou::Instance().IsOpen(), home && flag);
    EXPECT_EQ(Game.ValuesOf("foryou_to_new_logic_enable"), (EventValues{{"enable", home && flag}}));
}

INSTANTIATE_TEST_SUITE_P(RemoteConfig, ForYouSwitches, testing::Combine(testing::Bool(), testing::Bool()));

}  // namespace
}  // namespace Velloran

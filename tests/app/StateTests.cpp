/*
 * Tests the stored and configured values by which the game decides: days and counters, the debug
 * flag, limits for ads and treasures, deployment keys and the home configuration. The fixture
 * gives short access to the models on the bus and to the cache. The tests set the clock, the cache
 * or the configuration and then compare the models' answers, mostly on both sides of a limit or
 * with input that cannot be used.
 */
#include "app/NotifyMgr.h"
#include "app/state/AppModel.h"
#include "app/state/CacheMgr.h"
#include "app/state/ConfigMgr.h"
#include "app/state/ConfigModel.h"
#include "app/state/Define.h"
#include "app/state/KeyModel.h"
#include "app/util/DebugLogger.h"
#include "app/util/UtilQuill.h"
#include "engine/core/Deployment.h"
#include "engine/gfx/Texture.h"
#include "support/GameTest.h"

namespace Velloran {
namespace {

class AppState : public GameTest {
protected:
    static AppModel& App() { return MainBus::Get<AppModel>(); }
    static ConfigModel& Config() { return MainBus::Get<ConfigModel>(); }
    static CacheMgr& Cache() { return CacheMgr::Instance(); }
};

TEST_F(AppState, CountsDaysAcrossTheNewYear) {
    // Up to 1:00 on 2 January the span touches four dates, hence the natural day 4. It lasts 50
    // hours, which is two full days and past the first 48 hours.
    App().SetFirstRunTime(MakeLocalTime({2025, 12, 30, 23}));
    Game.Clock.SetLocal({2026, 1, 2, 1});
    EXPECT_EQ(App().CurrentNaturalDay(), 4);
    EXPECT_EQ(App().CurrentDay(), 3);
    EXPECT_EQ(App().CurrentUserDay(), 2);
    EXPECT_FALSE(App().IsFirst48Hours());
}

TEST_F(AppState, StoredTextThatDoesNotParseCountsAsMissing) {
    for (const char* key :
         {PreferenceKey::FirstRunTime, PreferenceKey::LastRunTime, PreferenceKey::CurrentPaintCount}) {
        // The text begins with a number, so a lenient parser would take it for 12; it has to be
        // refused as a whole.
        Cache().SetString(key, "12 monkeys");
    }
    Game.StartUntilReady();
    EXPECT_TRUE(App().IsFirstRunToday());
    EXPECT_EQ(App().CurrentNaturalDay(), 1);
    EXPECT_EQ(App().CurrentPaintAreaCount(), 0);
    // Too large for 32 bits, so the count needs a wider type both in the model and on its way
    // through the text in the cache.
    App().SetCurrentPaintAreaCount(-5'000'000'000);
    EXPECT_EQ(Cache().GetString(PreferenceKey::CurrentPaintCount), "-5000000000");
    EXPECT_EQ(App().CurrentPaintAreaCount(), -5'000'000'000);
}

TEST_F(AppState, OnlyUsageCountersAreAnnounced) {
    // The listener is not removed here, so it shares the count instead of referring to a local
    // that ends with the test.
    const auto heard = std::make_shared<int>();
    NotifyMgr::Instance().Notify.AddListener(NotifyKey::UsageCounterChanged, [heard] { ++*heard; });
    App().SetCurrentUseTipsCount(App().CurrentUseTipsCount());
    App().SetCurrentReplayCount(1);
    EXPECT_EQ(*heard, 1);
}

TEST_F(AppState, DebugModeOpensTheLogAndTheStoredFlagWins) {
    DebugLogger::Log("hidden", "Test");
    AppModel::SetDebugModel(true);
    DebugLogger("Test").Log("shown");
    DebugLogger("Test", false).Log("hidden");
    // The two hidden lines have different reasons: the first came before debug mode was on, the
    // second from a logger that is switched off.
    EXPECT_EQ(Game.CountLogged("hidden"), 0);
    EXPECT_EQ(Game.CountLogged(fmt::format("[{}][Test] shown", Time::FrameCount())), 1);

    Cache().SetInt(PreferenceKey::GameIsDebug, 1);
    AppModel::SetDebugModel(false);
    // The stored 1 outranks the false passed above.
    EXPECT_TRUE(AppModel::DebugMode());
    EXPECT_EQ(Log::Filter(), LogLevel::Info);
}

TEST_F(AppState, AdAndTreasureRulesTurnAtTheirLimits) {
    App().SetCurrentPlayMinutes(4);
    App().SetCurrentPlayLevelCount(4);
    EXPECT_FALSE(Config().NeedShowAdEnter());
    // The counts alone are not enough: the same call is refused at first and allowed 1.1 seconds
    // later.
    Game.Advance(1.1);
    EXPECT_TRUE(Config().NeedShowAdEnter());
    Config().ResetAdTimer();
    EXPECT_FALSE(Config().NeedShowAdLeave());
    // The limit itself is still too short; the ad needs more than 120.
    EXPECT_FALSE(Config().NeedShowAdResume(120));
    EXPECT_TRUE(Config().NeedShowAdResume(121));

    // Icon and treasure take turns at 60: just below it the icon shows, at 60 the treasure does,
    // provided that the second number reaches 500.
    EXPECT_TRUE(Config().NeedShowTreasureIcon(59.9f, 500));
    EXPECT_FALSE(Config().NeedShowTreasureIcon(60, 500));
    EXPECT_TRUE(Config().NeedShowTreasure(60, 500));
    EXPECT_FALSE(Config().NeedShowTreasure(60, 499));

    // One level fewer refuses both, with the same arguments that passed above.
    App().SetCurrentPlayLevelCount(3);
    EXPECT_FALSE(Config().NeedShowAdResume(121));
    EXPECT_FALSE(Config().NeedShowTreasure(60, 500));
}

TEST_F(AppState, UnusableHighlightSettingsFallBack) {
    Config().TextureHighlights = {Texture::Create(Bitmap(1, 1)), Texture::Create(Bitmap(1, 1))};
    // With two textures only 0 and 1 are usable styles; 2 and -1 both fall back to index 1.
    for (const auto& [style, drawn] : {std::pair(0, 0), {2, 1}, {-1, 1}}) {
        Config().SetSettingHighlightStyle(style);
        EXPECT_EQ(Config().GetCurrentHighlightTexture(), Config().TextureHighlights[drawn]);
    }
    Config().SetHighlightScale(0);
    EXPECT_EQ(Config().HighlightScale(), 100);
}

TEST_F(AppState, KeysAndAddressesComeFromTheDeployment) {
    ASSERT_TRUE(Deployment::Instance().Override(
        {{"package_key", "c"}, {"mediation_key", "c2VjcmV0IQ=="}, {"content_test_url", "http://localhost:81/"}}));
    // The expected text is the MD5 of "abc", the argument "ab" followed by the package key "c".
    EXPECT_EQ(ConfigModel::GetLevelPassword("ab"), "9098b617171e5464c43a69093fed6963");
    EXPECT_EQ(MainBus::Get<KeyModel>().MaxSdkKey(), "secret!");
    ModelSettings::Instance().SetIsDebugServer(1);
    // The host loses the trailing slash of the configured address, and the host name also its
    // scheme and port.
    EXPECT_EQ(Define::ServerHost(), "http://localhost:81");
    EXPECT_EQ(Define::ServerHostName(), "localhost");
    ModelSettings::Instance().SetIsDebugServer(0);
    EXPECT_GT(ConfigMgr::Instance().GetData("track_event_quenby_android"), 0);
    EXPECT_EQ(ConfigMgr::Instance().GetData("missing"), 0);
}

TEST_F(AppState, HomeValuesMustBeOfTheirTypeAndCanBeRemembered) {
    using namespace UtilQuill;
    Config().RemoteConfigJson = {{"number", 3}, {"text", "3"}, {"zero", 0}, {"off", false}, {"list", {1, 2}}};
    // The last argument asks for the value to be remembered, on which the checks further down
    // rely.
    EXPECT_EQ(GetConfigValueByRemoteHome<double>("number", 9, true), 3);
    EXPECT_EQ(GetConfigValueByRemoteHome<double>("text", 9), 9);
    EXPECT_EQ(GetConfigValueByRemoteHome<std::string>("number", "none"), "none");
    EXPECT_EQ(GetConfigValueByRemoteHome<nlohmann::json>("list", nullptr).size(), 2);
    // A 0 is no boolean, so the default of true stands, whereas a real false is obeyed.
    EXPECT_TRUE(IsOpenByRemoteHome("zero", true));
    EXPECT_FALSE(IsOpenByRemoteHome("off", true));

    Config().RemoteConfigJson = nullptr;
    // A null configuration gives the default in spite of the remembered 3. An empty object brings
    // the 3 back, but only for a call that asks for remembered values.
    EXPECT_EQ(GetConfigValueByRemoteHome<double>("number", 9, true), 9);
    Config().RemoteConfigJson = nlohmann::json::object();
    EXPECT_EQ(GetConfigValueByRemoteHome<double>("number", 9, true), 3);
    EXPECT_EQ(GetConfigValueByRemoteHome<double>("number", 9), 9);
    // The remembered value lies in the cache under the same key, where text that is no number
    // leads to the default.
    Cache().SetString("number", "three");
    EXPECT_EQ(GetConfigValueByRemoteHome<double>("number", 9, true), 9);
}

TEST_F(AppState, CachedListsAreStaleAfterAnUpdateOrTheirHours) {
    EXPECT_TRUE(UtilQuill::IsNeedFetch(Time::LocalNow()));
    Game.StartUntilReady();
    Config().ApiCacheValidityTime = 6;
    // Six hours are 360 minutes: at 359 a list is still fresh, at exactly 360 it is stale.
    EXPECT_FALSE(UtilQuill::IsNeedFetch(Time::LocalNow() - std::chrono::minutes(359)));
    EXPECT_TRUE(UtilQuill::IsNeedFetch(Time::LocalNow() - std::chrono::hours(6)));
    // The span from the earliest time to now may not fit its type, yet the answer has to be stale.
    EXPECT_TRUE(UtilQuill::IsNeedFetch(LocalTime::min()));
}

}  // namespace

}  // namespace Velloran

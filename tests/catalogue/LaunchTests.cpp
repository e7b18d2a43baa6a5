/*
 * Plays through launches of the game against a scripted content service and checks which answer
 * each one ends up using. A launch asks the service, falls back on the cached answer when that
 * fails or takes too long, and on a first run can use the data shipped with the game. The answers
 * carry an edition number, so a test can tell the service's current answer from a cached one.
 * Several cases build on the state that an earlier launch left on disk, so the order of their
 * steps matters.
 */
#include "app/state/ConfigModel.h"
#include "catalogue/CatalogueTest.h"
#include "catalogue/api/ApiModel.h"
#include "catalogue/lists/DailyModel.h"
#include "catalogue/lists/LibraryModel.h"
#include "catalogue/thumbnails/ThumbnailItem.h"
#include "support/TestServer.h"

namespace Velloran {
namespace {

using testing::HasSubstr;

constexpr auto FailureEvent = "first_load_app_fail";

class LaunchTest : public CatalogueTest {
protected:
    static LibraryModel& Library() { return MainBus::Get<LibraryModel>(); }

    /// Marks the service's answer, so that a test can tell which one a launch used.
    void ServeEdition(int edition) { Game.Service().Catalogue().SetHomeConfig({{"edition", edition}}); }
    // Gives 0 when the launch used an answer without an edition.
    static int Edition() { return MainBus::Get<ConfigModel>().RemoteConfigJson.value("edition", 0); }

    /// Leaves the cache holding edition 1, and the service serving edition 2.
    void RunOnce() {
        ServeEdition(1);
        Game.StartUntilReady();
        Game.Quit();
        ServeEdition(2);
    }

    void StartStalled() {
        // Holds back just the first request, so a second attempt or a later launch is answered
        // normally.
        Script().Fail(Routes::Launch, Fault::Stall(), 1);
        Game.Restart();
        RunUntilStalled();
    }
};

TEST_F(LaunchTest, FillsTheLibraryFromTheService) {
    Script().Fail(Routes::Launch, Fault::Body(R"({
        "kite_flying": [{"mold_form": 2, "spider_web": "https://example.test/"},
                        {"mold_form": 2, "spider_web": "file:///usr/bin/true"}, {"mold_form": 99}],
        "pigeon_hole": [{"footprint_marker": 5, "pigeonhole_stamp": "u5", "pigeonhole_title": "Cats",
                         "tongue_pigeonhole_title": "Katzen"},
                        {"footprint_marker": 6, "pigeonhole_stamp": "u6", "pigeonhole_title": "For You"}],
        "param_config": {"edition": 7}})"));
    Game.StartUntilReady();

    EXPECT_EQ(Edition(), 7);
    ASSERT_EQ(Library().CategoryData.size(), 2);
    EXPECT_EQ(Library().CategoryData[0].DisplayName, "Katzen");
    EXPECT_EQ(Library().CategoryData[0].LevelDataList->Id, 5);
    // "For You" is the category shown first, wherever it stands in the list.
    EXPECT_EQ(Library().CategoryDefaultIndex, 1);
    EXPECT_EQ(Script().Requests(Routes::Launch).at(0).Headers.at("channel"), "google play");

    ASSERT_EQ(Library().BannerData.size(), 3);
    // Banner indexes count from 1.
    EXPECT_EQ(Library().BannerData[2].Index, 3);
    std::ranges::for_each(Library().BannerData, &BannerData::OnClick);
    // All three banners are clicked, but just the web address is opened. The file address and the
    // unknown kind 99 do nothing.
    EXPECT_EQ(Game.Shell.OpenedUrls, Texts{"https://example.test/"});
}

TEST_F(LaunchTest, AFirstRunWithoutANetworkShowsTheSeedData) {
    AllowNetworkErrors();
    Game.Shell.Network = NetworkReachability::NotReachable;
    Game.StartUntilReady();

    LevelDataList& forYou = *Library().CategoryData.at(Library().CategoryDefaultIndex).LevelDataList;
    LoadMore(forYou);
    EXPECT_TRUE(Game.Await(forYou.DataList().at(0)->Thumbnail().GetTexture2D()));
    EXPECT_TRUE(Game.Await(Library().BannerData.at(0).Thumbnail->GetTexture2D()));
    DailyDataList& daily = *MainBus::Get<DailyModel>().DailyDataList;
    LoadMore(daily);
    EXPECT_GT(daily.GetLevelDataListCount(), 50);
    // Without a network the game does not even try, so pictures, banners and daily pages all come
    // from the shipped data.
    EXPECT_EQ(CountRequests(""), 0);
    EXPECT_THAT(TextOf(FailureEvent, "cause"), testing::StartsWith("NetError_response is null NotReachable_https://"));
}

TEST_F(LaunchTest, AnAnswerBeforeTheDeadlineIsUsed) {
    RunOnce();
    StartStalled();
    // With a cached answer at hand the service has 1.5 s, so this is just in time.
    Game.Advance(1.4);
    ReleaseStalled();
    Game.Await(MainBus::FrameworkReady());
    EXPECT_EQ(Edition(), 2);
}

TEST_F(LaunchTest, AfterTheDeadlineTheCacheIsUsedAndTheLateAnswerKeptForNextTime) {
    RunOnce();
    StartStalled();
    Game.Advance(1.5);
    Game.Await(MainBus::FrameworkReady(), 0.5);
    EXPECT_EQ(Edition(), 1);
    ReleaseStalled();
    Game.Advance(0.2);
    // The late answer goes to the cache alone. Swapping it in now would change the content under a
    // game that is already running.
    EXPECT_EQ(Edition(), 1);

    StartStalled();
    // This request is stalled as well, so edition 2 can only come from the cache, where the late
    // answer was stored.
    Game.Await(MainBus::FrameworkReady(), 2);
    EXPECT_EQ(Edition(), 2);
}

TEST_F(LaunchTest, TheFirstRunGivesTheServiceLonger) {
    StartStalled();
    // There is no cached answer yet, so the limit lies near 2.5 s instead of 1.5 s. The launch
    // then goes on although the request is still held back.
    Game.Advance(2.45);
    EXPECT_FALSE(Game.IsReady());
    Game.Await(MainBus::FrameworkReady(), 0.5);
}

TEST_F(LaunchTest, WithoutAUsableCacheTheLaunchWaitsOutAStalledAttempt) {
    AllowNetworkErrors();
    Game.AllowErrors("parse error");
    RunOnce();
    Game.StartUntilReady();
    // Needs a running game, hence the launch before it. It replaces a good answer with a login
    // page, so that reading the cache fails at the next launch.
    Game.Await(Cache().SetAPICache(MainBus::Get<ApiModel>().GetApiLaunchKey(), ToBytes(HotelPage)));

    StartStalled();
    // The broken cache is reported early, but with nothing to fall back on the launch outlasts the
    // usual deadline. The attempt times out at about 10 s, and the next one is answered.
    Game.Advance(9.9);
    EXPECT_FALSE(Game.IsReady());
    EXPECT_EQ(TextOf(FailureEvent, "type"), "LocalSerialize");
    ASSERT_TRUE(Game.RunUntil([this] { return Game.CountLogged("TimedOut") == 1; }, 0.2));
    Game.WaitsForNetwork = true;
    Game.Await(MainBus::FrameworkReady());
    EXPECT_EQ(Edition(), 2);
}

TEST_F(LaunchTest, NoFailedAnswerSpoilsTheCache) {
    struct Case {
        Fault Effect;
        const char* Cause;
        int Requests;
    };
    AllowNetworkErrors();
    Game.AllowErrors("[MainSystem]");
    RunOnce();
    // An answer that arrives but cannot be read is not asked for again, while a bad status or a
    // broken connection is tried three times. The failure is reported once per launch, not per
    // attempt.
    for (const auto& [fault, cause, requests] : {
             Case{Fault::Body(HotelPage), "NetSerialize_", 1},
             Case{Fault::Body("null"), "NetSerialize_deserialized is null", 1},
             Case{Fault::Body(R"({"error": "busy"})"), "NetSerialize_pigeon_hole", 1},
             Case{Fault::Status(404), "NetError_Finished_response.Message Not Found_StatusCode 404_IsSuccess False_",
                  3},
             Case{Fault::Status(500), "_StatusCode 500_", 3},
             Case{Fault::CutOff(), "NetError_Error_originalRequest exception ", 3},
         }) {
        Script().Clear();
        // Without a count the fault meets each attempt, so retries cannot succeed.
        Script().Fail(Routes::Launch, fault);
        const int before = CountRequests(Routes::Launch);
        Game.StartUntilReady();
        // The service would give edition 2, so 1 proves that the cache was used and that no
        // earlier round overwrote it.
        EXPECT_EQ(Edition(), 1) << cause;
        EXPECT_EQ(CountRequests(Routes::Launch) - before, requests) << cause;
        EXPECT_EQ(Game.CountEvents(FailureEvent), 1) << cause;
        EXPECT_THAT(TextOf(FailureEvent, "cause"), HasSubstr(cause));
    }
}

TEST_F(LaunchTest, ARetryAfterGarbageAsksTheServiceAgain) {
    Game.AllowErrors("[MainSystem]");
    RunOnce();
    // Only the cache goes and the other saved data stays, so this is no longer a first run, and
    // the launch stops at the failure page instead of using the shipped data.
    std::filesystem::remove_all(InCache(""));
    Script().Fail(Routes::Launch, Fault::Body(HotelPage), 1);
    // The retry button belongs to a page, and the fixture turns pages off by default.
    Game.ShowsPages = true;
    Game.Start();
    Game.Advance(5);
    EXPECT_FALSE(Game.IsReady());

    Game.Tap("Splash/Failed/Retry");
    Game.Await(MainBus::FrameworkReady());
    EXPECT_EQ(Edition(), 2);
}

TEST_F(LaunchTest, AnotherServiceIsUsedOnlyWhenItAnswersAndIsTrusted) {
    AllowNetworkErrors();
    const Content::ContentService other({.SignKey = "another key", .HomeConfig = {{"edition", 9}}, .HostName = ""});
    Game.Settings = {{"content_url", RefusingUrl}, {"sign_key", "another key"}};
    // A first run gets ready even though the connection is refused.
    Game.StartUntilReady();
    EXPECT_THAT(TextOf(FailureEvent, "cause"), HasSubstr("connect"));

    Game.Settings["content_url"] = other.BaseUrl();
    Game.Restart();
    Game.Advance(2);
    // The service answers now, but its certificate is not accepted until `ca_file` names the
    // matching authority, so its content is not used.
    EXPECT_FALSE(Game.IsReady());
    EXPECT_THAT(TextOf(FailureEvent, "cause"), HasSubstr("certificate"));

    Game.Settings["ca_file"] = other.CaFile();
    Game.StartUntilReady();
    EXPECT_EQ(Edition(), 9);
}

}  // namespace
}  // namespace Velloran

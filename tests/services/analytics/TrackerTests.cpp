/*
 * Runs the game and reads back, from the outbox files, what the analytics services received. The
 * tests cover the form of the values, the moment from which each service takes events, the
 * batching of our own service, the install conversion, deferred links, push and failing files. A
 * test usually sets the home configuration or the settings first, starts the game, sends events
 * and then reads the outboxes. These hold the lines of all runs, so counts after several launches
 * add up.
 */
#include "app/state/AppModel.h"
#include "app/state/CacheMgr.h"
#include "platform/Attribution.h"
#include "platform/ProductAnalytics.h"
#include "services/analytics/EventTracker.h"
#include "services/analytics/OutboxTest.h"
#include "services/analytics/TrackDataMgr.h"

namespace Velloran {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Trackers = OutboxTest;

// Quotes, control characters and DEL are escaped, and what lies beyond ASCII becomes UTF-16 units,
// so the emoji takes two. A float is written with its own shortest digits, 0.1f as 0.1, a whole
// double without a fraction, and NaN as null.
TEST(EventFormat, OurOwnServiceGetsCompactAsciiJson) {
    EXPECT_EQ(EventFormat::ToJson({{"s", "\"\\\n\x01\x7f é😀"},
                                   {"l", std::int64_t(1) << 40},
                                   {"f", 0.1f},
                                   {"whole", 2.0},
                                   {"tiny", 1e-5},
                                   {"nan", std::nan("")},
                                   {"b", false},
                                   {"n", {}}}),
              R"({"s":"\"\\\n\u0001\u007f \u00e9\ud83d\ude00","l":1099511627776,"f":0.1,"whole":2,"tiny":1E-05,)"
              R"("nan":null,"b":false,"n":null})");
}

// The same four values differ by service. General analytics widens the float to a double, which
// shows as 0.10000000149011612, attribution turns everything into text and adds a flag, and only
// our own service keeps null as null.
TEST_F(Trackers, EachServiceGetsValuesInItsOwnForm) {
    Game.StartUntilReady();
    MainBus::Get<EventTrackSystem>().SendTrackEvent("mixed", {{"i", 1}, {"f", 0.1f}, {"b", true}, {"n", {}}});
    // Our own service holds events back in batches, so the game quits before the outboxes are
    // read.
    Game.Quit();
    EXPECT_THAT(Received("general-analytics", "mixed"),
                ElementsAre(R"({"i":1,"f":0.10000000149011612,"b":"True","n":""})"));
    EXPECT_THAT(Received("attribution", "mixed"),
                ElementsAre(R"({"i":"1","f":"0.1","b":"True","n":"","_-flag-_":"1"})"));
    EXPECT_THAT(Received("product-analytics", "mixed"), ElementsAre(R"({"i":1,"f":0.1,"b":true,"n":""})"));
    EXPECT_THAT(Received("own-events", "mixed"), ElementsAre(R"({"i":1,"f":0.1,"b":true,"n":null})"));
}

TEST_F(Trackers, AnEventDuringTheDependencyCheckMissesGeneralAnalyticsForGood) {
    Game.Start();
    // Sent straight after the start, before the framework is ready. Product analytics keeps the
    // event, while general analytics gets only later ones, such as the home page's.
    EventTracker::ShowDaily();
    Game.Await(MainBus::FrameworkReady());
    EXPECT_THAT(Received("product-analytics", "show_dailypage"), SizeIs(1));
    EXPECT_THAT(Received("general-analytics", "show_dailypage"), IsEmpty());
    EXPECT_THAT(Received("general-analytics", "display_homepage"), SizeIs(1));
}

TEST_F(Trackers, TheServicesKnowEachOthersIds) {
    Game.StartUntilReady();
    const Json attribution = Json::parse(Received("attribution", "$start").at(0));
    EXPECT_EQ(attribution["customer_user_id"], ProductAnalytics::Instance().DistinctId());
    EXPECT_EQ(attribution["additional_data"]["ta_distinct_id"], ProductAnalytics::Instance().DistinctId());

    const std::string id = Attribution::Instance().AttributionId();
    EXPECT_EQ(Game.CountLogged("Crash reports belong to " + id), 1);
    // 10 March 2026, 09:00 UTC.
    EXPECT_EQ(Json::parse(Received("own-events", "$start").at(0)), (Json{{"app_id", 33},
                                                                         {"attribution_id", id},
                                                                         {"url", "https://events.localhost/c/e/"},
                                                                         {"first_install", true},
                                                                         {"install_time", 1773133200}}));
}

TEST_F(Trackers, OurOwnServiceUploadsInBatchesAndWhenTold) {
    // The fraction is cut off: 3.9 makes batches of three, not four.
    ServeHome({{"event_item_count", 3.9}});
    Game.StartUntilReady();
    Game.Advance(5);
    // Empties the queue of what the launch left there, so the loop starts counting from nothing.
    TrackDataMgr::Instance().Flush();
    // The count expected after each event: two wait, the third completes a batch, and the fourth
    // waits again until the flush below.
    for (const int uploaded : {0, 0, 3, 3}) {
        EventTracker::ShowDaily();
        EXPECT_THAT(Received("own-events", "show_dailypage"), SizeIs(uploaded));
    }
    TrackDataMgr::Instance().Flush();
    EXPECT_THAT(Received("own-events", "show_dailypage"), SizeIs(4));
}

TEST_F(Trackers, TheInstallConversionIsHandedOverOnceAndOnlyOnItsChannel) {
    // Each call is a launch of its own on the same data, so the stored media source and the
    // outboxes carry over to the next.
    const auto runWith = [this](int channel, const Json& answer) {
        ServeHome({{"event_channel", channel}});
        Game.Settings["install_conversion"] = answer;
        Game.StartUntilReady();
        Game.Advance(3);
        Game.Pause();
        return CacheMgr::Instance().GetString(PreferenceKey::MediaSource);
    };
    EXPECT_EQ(runWith(3, Json::object()), "");
    EXPECT_EQ(runWith(3, {{"campaign", "without status"}}), "");
    // On channel 1 the status is stored as the media source, but our own service gets no event.
    EXPECT_EQ(runWith(1, {{"af_status", "Organic"}}), "Organic");
    EXPECT_THAT(Received("own-events", "$attribution"), IsEmpty());
    // The media source stored first wins: "Organic" stays although this run reports "Paid". Being
    // on channel 2, this run does send the event to our own service.
    EXPECT_EQ(runWith(2, {{"af_ad", nullptr}, {"af_status", "Paid"}, {"campaign", "spring"}}), "Organic");
    // A second conversion on channel 2 adds no further event, as the single row below shows.
    runWith(2, {{"af_status", "Later"}});

    EXPECT_THAT(Received("own-events", "$attribution"),
                ElementsAre(R"({"campaign":"spring",)"
                            R"("other":"{\"af_ad\":null,\"af_status\":\"Paid\",\"campaign\":\"spring\"}",)"
                            R"("adName":null,"conversion":"Paid"})"));
    // Product analytics gets a row from each run whose answer had a status. A key that the answer
    // lacks is left out, while one that is null is passed on as null.
    EXPECT_THAT(Received("product-analytics", "$user_property"),
                ElementsAre(R"({"te_ads_object":{"conversion":"Organic"}})",
                            R"({"te_ads_object":{"conversion":"Paid","campaign_name":"spring","ad_name":null}})",
                            R"({"te_ads_object":{"conversion":"Later"}})"));
}

TEST_F(Trackers, TheSocialNetworkStartsLateAndBringsTheDeferredLink) {
    Game.ShowsPages = true;
    for (const std::string link : {"", "com.tintworks://open?type=page&id=daily"}) {
        Game.Settings["deferred_link"] = link;
        Game.StartUntilReady();
        // The social network is not up yet, so this revenue is missing from the purchases below;
        // only the 0.5 of each run arrives.
        Game.Await(EventTracker::OnAdRevenue({{AdImpression::Value, 0.25}}));
        Game.Advance(5);
        Game.Await(EventTracker::OnAdRevenue({{AdImpression::Value, 0.5}}));
        // The bool counts as 0 or 1, so the run with a link must record the event exactly once.
        ASSERT_EQ(Game.CountEvents("record_user_data"), !link.empty());
        EXPECT_EQ(MainBus::Get<AppModel>().CurrentPageType == PageType::Daily, !link.empty());
    }
    EXPECT_EQ(TextOf("record_user_data", "detail"), "com.tintworks://open?type=page&id=daily");
    EXPECT_THAT(Received("social", "$activate_app"), SizeIs(2));
    EXPECT_EQ(Received("social", "purchase"), Texts(2, R"({"amount":0.5,"currency":"USD"})"));
}

TEST_F(Trackers, PushStartsThreeSecondsAfterTheCheck) {
    Game.Settings["push_message"] = {{"greeting", "hello"}};
    Game.StartUntilReady();
    AppModel::SetDebugModel(true);
    EXPECT_EQ(AppModel::FcmToken(), "");
    // Slightly more than the three seconds after which push starts.
    Game.Advance(3.1);
    EXPECT_NE(AppModel::FcmToken(), "");
    EXPECT_EQ(Game.CountLogged("[FCM][greeting , hello]"), 1);
}

TEST_F(Trackers, DebugModeShowsWhatTheAttributionServiceGets) {
    Game.StartUntilReady();
    Texts rows;
    EventJournal::Instance().AddAFText.ConnectForever([&rows](const auto& title, const auto& text, int lines) {
        rows.push_back(fmt::format("{}|{}|{}", title, text, lines));
    });
    // Sent before debug mode is on, so it must leave no row.
    EventTracker::UseItems("unseen");
    AppModel::SetDebugModel(true);
    EventTracker::UseItems("1hint");
    // The last field is the number of lines in the text, three here: the blank first one, the item
    // and the flag.
    EXPECT_THAT(rows, ElementsAre("use_proper| \n information_content=1hint \n _-flag-_=1|3"));
    // The handler is connected for good and holds a reference to the local rows, so the game has
    // to end before they do.
    Game.Quit();
}

TEST_F(Trackers, AFullOutboxIsRotatedAndAFailingOneDisturbsNobody) {
    const Path folder = Game.DataFolder() / "Outbox";
    // Ten bytes short of 1 MiB, so the next event no longer fits and forces the rotation.
    const std::string old((1 << 20) - 10, '\n');
    std::filesystem::create_directories(folder);
    WriteFile(folder / "general-analytics.jsonl", old);
    Game.Files.FailWhen([](auto, const Path& path) { return path.filename() == "attribution.jsonl"; });
    Game.StartUntilReady();
    // Reading would fail on the blank lines of the old file, so this also shows that the events
    // went to a fresh one.
    EXPECT_THAT(Received("general-analytics", "display_homepage"), SizeIs(1));
    EXPECT_EQ(ReadFile(folder / "general-analytics.1.jsonl").size(), old.size());
    // The loss is logged once, not for each event that cannot be written.
    EXPECT_EQ(Game.CountLogged("Events are being lost"), 1);
}

}  // namespace
}  // namespace Velloran

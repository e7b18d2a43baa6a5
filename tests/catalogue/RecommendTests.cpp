/*
 * Checks the daily recommendation over several launches. The launch answer carries a token, a new
 * token makes the game fetch a list, and the list is saved in an order of its own from which each
 * day takes the next pictures. `Serve` sets the token and the list, `PicksAfter` restarts the game
 * after some hours and returns what the insert event brought, and `StoredOrder` reads the order
 * back from the saved file.
 */
#include "app/ui/UIEvents.h"
#include "catalogue/CatalogueTest.h"
#include "catalogue/recommend/RecommendHelper.h"

namespace Velloran {
namespace {

using namespace std::chrono_literals;

class RecommendTest : public CatalogueTest {
protected:
    RecommendTest() { Serve("one", NumberedPage(5)); }

    void Serve(const std::string& token, Fault list) {
        // Answers are used in the order of their adding, so the launch answer with the old token
        // has to go first.
        Script().Clear();
        Script().Fail(Routes::Launch, Fault::Body(R"({"pigeon_hole": [], "time_tag": ")" + token + "\"}"));
        Script().Fail(Routes::Recommend, std::move(list));
    }

    /// Launches, and gives the pictures that are recommended.
    Texts PicksAfter(std::chrono::hours later) {
        // The game is stopped while the clock moves on, so a change of day happens between two
        // runs.
        Game.Quit();
        Game.Clock.Pass(later);
        Game.Start();
        // Stays empty if no event comes, which is how a launch without a recommendation shows.
        _picks.clear();
        // Connected between the start and the wait, since the event comes during the five seconds
        // that follow.
        MainBus::Event<ComEventInsertRecommend>().ConnectForever([this](const ComEventInsertRecommend& event) {
            EXPECT_EQ(event.Category, "New");
            EXPECT_EQ(event.Levels.at(0)->LevelTag, LevelTagType::Hot);
            _picks = UuidsOf(event.Levels);
        });
        Game.Advance(5);
        return _picks;
    }

    // The order is not that of the service, so tests read it from the file and state what they
    // expect in terms of it.
    Texts StoredOrder() const {
        Texts uuids;
        for (const auto& record : nlohmann::json::parse(ReadFile(Game.DataFolder() / "UserData" / "recommend.list"))) {
            uuids.push_back(record["paint_stamp"]);
        }
        return uuids;
    }

private:
    Texts _picks;
};

TEST_F(RecommendTest, EachDayBringsTheNextPicturesThatAreNotStarted) {
    const Texts first = PicksAfter(0h);
    const Texts order = StoredOrder();
    EXPECT_THAT(order, testing::UnorderedElementsAre("p1", "p2", "p3", "p4", "p5"));
    EXPECT_EQ(first, (Texts{order[0], order[1]}));

    // One of these was shown today and the other is next in line. Within the same day the picks
    // stay as they were, even though the first is now started.
    AddWork(order[0]);
    AddWork(order[2]);
    EXPECT_EQ(PicksAfter(1h), first);
    EXPECT_EQ(Game.CountEvents("oldpic_useup"), 0);

    // The day's picks begin after the two already shown and skip the started `order[2]`. That uses
    // up all five, the skipped one included, which is the number in the event.
    EXPECT_EQ(PicksAfter(24h), (Texts{order[3], order[4]}));
    EXPECT_EQ(Game.ValuesOf("oldpic_useup"), (EventValues{{"oldpic_date", std::string("one")}, {"oldpic_use_num", 5}}));
    EXPECT_EQ(PicksAfter(24h), Texts{});
    EXPECT_EQ(Game.CountEvents("oldpic_useup"), 1);
    EXPECT_EQ(CountRequests(Routes::Recommend), 1);
}

TEST_F(RecommendTest, ANewTokenReplacesTheListOnceItHasArrivedAndIsSaved) {
    PicksAfter(0h);
    Serve("two", Fault::Body(HotelPage));
    // The bad list gives no pictures and leaves the old token in place, so the new list is asked
    // for again at the next launch.
    EXPECT_EQ(PicksAfter(1h), Texts{});
    EXPECT_EQ(RecommendHelper::Instance().GetDebugData().Token, "one");

    Serve("two", NumberedPage(2, "q"));
    Game.AllowErrors("recommend.list");
    Game.Files.FailWhen(
        [](auto, const Path& path) { return path.string().find("recommend.list") != std::string::npos; });
    // The new pictures are shown although saving them fails.
    EXPECT_EQ(PicksAfter(1h), (Texts{"q2", "q1"}));

    Game.Files.FailWhen(nullptr);
    // A count of 0 still leaves one picture a day.
    RecommendHelper::Instance().UpdateConfigNum(0);
    EXPECT_EQ(PicksAfter(1h), Texts{"q2"});
    EXPECT_EQ(StoredOrder(), (Texts{"q2", "q1"}));
}

TEST_F(RecommendTest, TheRemoteFlagIsReportedOnlyWhileTheRecommendationIsOn) {
    Serve("one", Fault::Body(HotelPage));
    PicksAfter(0h);
    Game.Events.clear();
    RecommendHelper& recommend = RecommendHelper::Instance();
    recommend.UpdateConfigAbTest(false);
    // The repeated value changes nothing, so only one event is sent for both calls.
    recommend.UpdateConfigAbTest(false);
    EXPECT_EQ(Game.CountEvents("recommend_enable"), 1);

    // With the recommendation off, even a new token sends no request. The one counted is from the
    // launch.
    Game.Await(recommend.UpdateRecommend("two"));
    EXPECT_EQ(CountRequests(Routes::Recommend), 1);
}

}  // namespace
}  // namespace Velloran

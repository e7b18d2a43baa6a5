/*
 * Runs level lists against a scripted catalogue service and checks how they page, cache, refresh,
 * take inserted pictures and group by month, and how a daily batch of extra pictures joins the
 * "New" category. `Script().Fail` queues an answer for a route, good answers included, and
 * `LoadMore` drives a list through it. The cache and the request log outlive a restart, so the
 * steps of a test build on each other: an earlier load fills the cache that a later list reads.
 * `Heard` collects what the list under test reports, with true standing for a refresh of a page
 * already shown.
 */
#include "app/state/AppModel.h"
#include "catalogue/CatalogueTest.h"
#include "catalogue/api/ApiModel.h"
#include "catalogue/lists/DailyModel.h"
#include "catalogue/lists/LibraryModel.h"
#include "catalogue/lists/ModelForYou.h"

namespace Velloran {
namespace {

using namespace std::chrono_literals;

/// 10 March 2026, 00:00: the day on which the harness starts.
constexpr std::int64_t Today = 1773100800;
// In seconds, like the online dates of the records.
constexpr std::int64_t Day = 86400;
// Goes in as the third argument of `Record`. Inserted pictures take their place after the last
// record that has this tag.
constexpr int NewTag = 0;

class ListTest : public CatalogueTest {
protected:
    void SetUp() override { Game.StartUntilReady(); }

    /// A new list of one category, whose reports go to `Heard`.
    LevelDataList& MakeList(int pageSize = 48) {
        // Each list starts with an empty record of reports. Assigning `_list` lets go of the
        // previous list, so a reference from an earlier call must not be used after this one.
        Heard.clear();
        _list = std::make_shared<LevelDataList>(77, "cats", pageSize);
        _list->SetCompletedCallback(_listener.get(), [this](bool refresh) { Heard.push_back(refresh); });
        return *_list;
    }

    // The count of 1 uses the answer up, so several calls in a row answer the following requests
    // in the same order.
    void ServeOnce(Fault page) { Script().Fail(Routes::Library, std::move(page), 1); }
    // Needs at least one library request to have been made, since `back` has no meaning on an
    // empty log.
    std::string LastOffset() { return Script().Requests(Routes::Library).back().Parameters.at("startFrom"); }

    std::vector<bool> Heard;

private:
    // Declared before `_list` and so destroyed after it: the listener outlives the list that calls
    // it.
    std::shared_ptr<Object> _listener = std::make_shared<Object>();
    std::shared_ptr<LevelDataList> _list;
};

TEST_F(ListTest, PagesToTheEndAsTheGridComesNear) {
    LevelDataList& list = MakeList();
    ServeOnce(NumberedPage(48));
    ServeOnce(NumberedPage(20, "q"));
    // An index below zero gives null and must not count as coming near the end, so no fetch
    // starts.
    EXPECT_FALSE(list.GetLevelData(-1));
    EXPECT_FALSE(list.IsFetching());
    LoadMore(list);

    // With 48 pictures loaded, index 28 is still far enough from the end. Index 29, with 18
    // pictures after it, starts the next page.
    EXPECT_EQ(list.GetLevelData(28)->LevelUuid, "p29");
    EXPECT_FALSE(list.IsFetching());
    list.GetLevelData(29);
    EXPECT_TRUE(list.IsFetching());
    LoadMore(list);
    EXPECT_EQ(LastOffset(), "48");
    EXPECT_EQ(list.GetLevelDataListCount(), 68);
    // The second page brought 20 records where 48 were asked for, and a short page ends the list.
    EXPECT_TRUE(list.GetEnding());

    // Once the list has ended, a further load sends no request and reports nothing.
    LoadMore(list);
    EXPECT_EQ(CountRequests(Routes::Library), 2);
    EXPECT_EQ(Heard, (std::vector{false, false}));
}

TEST_F(ListTest, TheCachedFirstPageShowsAtOnceAndIsRefreshedWhenStale) {
    ServeOnce(NumberedPage(2, "old"));
    LoadMore(MakeList(2));
    // Everything is stale during the first run of a version.
    EXPECT_TRUE(MakeList(2).NeedFetch());

    // Five hours on, the cached page still counts as fresh: it is reported as an ordinary load and
    // the request count stays at 1.
    RestartLater(5h);
    LoadMore(MakeList(2));
    EXPECT_EQ(Heard, std::vector{false});
    EXPECT_EQ(CountRequests(Routes::Library), 1);

    // This makes six hours since the page was stored, which is enough to make it stale.
    RestartLater(1h);
    ServeOnce(NumberedPage(2, "new"));
    LevelDataList& list = MakeList(2);
    // Expanding alone shows the stored page at once. The load after it waits for the new page,
    // which replaces the old one and does not append to it.
    Game.Await(list.ExpandList());
    EXPECT_EQ(UuidsOf(list.DataList()), (Texts{"old1", "old2"}));
    LoadMore(list);
    EXPECT_EQ(UuidsOf(list.DataList()), (Texts{"new1", "new2"}));
    EXPECT_EQ(Heard, (std::vector{false, true}));
}

TEST_F(ListTest, GarbageEndsTheListButNeverReachesTheCache) {
    // Plants a page that is no list under the key of this category. The list has to pass over it
    // and ask the service, and reports a first load, not a refresh.
    Game.Await(Cache().SetAPICache(MainBus::Get<ApiModel>().GetApiLevelListKey("cats"), ToBytes(HotelPage)));
    ServeOnce(NumberedPage(2));
    LoadMore(MakeList(2));
    EXPECT_EQ(Heard, std::vector{false});

    // The second pass is the one that proves the cache was left alone: had the first pass stored
    // the bad answer, p1 and p2 would be gone by now.
    for (int run = 0; run < 2; ++run) {
        ServeOnce(Fault::Body(HotelPage));
        LevelDataList& list = MakeList(2);
        LoadMore(list);
        EXPECT_EQ(UuidsOf(list.DataList()), (Texts{"p1", "p2"}));
        EXPECT_TRUE(list.GetEnding());
    }
}

TEST_F(ListTest, AFailedRequestIsMadeAgainAndSkippedRecordsCountTowardTheOffset) {
    AllowNetworkErrors();
    LevelDataList& list = MakeList(2);
    Script().Fail(Routes::Library, Fault::Status(500), 3);
    LoadMore(list);
    // A load that fails reports nothing and does not end the list, so the same page can be asked
    // for again.
    EXPECT_TRUE(Heard.empty());

    // The record ".." is dropped, yet the next offset is 2, not 1. Counting only the kept pictures
    // would fetch "p1" a second time.
    ServeOnce(PageOf({Record(".."), Record("p1")}));
    ServeOnce(PageOf({}));
    LoadMore(list);
    LoadMore(list);
    EXPECT_EQ(LastOffset(), "2");
    EXPECT_EQ(UuidsOf(list.DataList()), Texts{"p1"});
    EXPECT_TRUE(list.GetEnding());
}

TEST_F(ListTest, AStartedPictureIsThePlayersOwnEntry) {
    // The work exists before the list loads, so the list must hand out this very object and not a
    // second entry for the same picture.
    const LevelDataPtr work = AddWork("mine");
    const auto record = [](const char* uuid) {
        nlohmann::json json = Record(uuid, 99, 5);
        json.update(
            {{"key_type", 2}, {"paint_color", "colored"}, {"canvas_size", "wallpaper"}, {"cell_titles", "Cats"}});
        return json;
    };
    ServeOnce(PageOf({record("mine"), record("other")}));
    LevelDataList& list = MakeList();
    LoadMore(list);

    EXPECT_EQ(list.GetLevelData(0), work);
    // The record updates the tag and the categories of the work, but its `key_type` of 2 does not
    // lock a picture that the player has already started. The other picture does get the lock.
    EXPECT_EQ(std::tuple(work->LevelTag, work->LevelAllCategories, work->LevelLock),
              std::tuple(LevelTagType::Hot, "Cats", LevelLockType::None));
    const LevelData& other = *list.GetLevelData(1);
    EXPECT_EQ(std::tuple(other.LevelLock, other.LevelColor, other.LevelSize, other.LevelOnlineDate),
              std::tuple(LevelLockType::AD, LevelColorType::Color, LevelSizeType::Wallpaper, 99));
}

TEST_F(ListTest, InsertedPicturesFollowTheLastNewOneAndSurviveARefresh) {
    const std::vector inserted{std::make_shared<LevelData>(LevelData{.LevelUuid = "extra"})};
    ServeOnce(PageOf({Record("a", 0, NewTag), Record("b", 0, NewTag), Record("c")}));
    ServeOnce(NumberedPage(1));
    LevelDataList& list = MakeList(3);
    list.SetInsertData(inserted, 1);
    LoadMore(list);
    LoadMore(list);
    // "a" and "b" carry the new tag, so "extra" goes in at index 2. It does not count toward the
    // offset: four pictures are shown after the first page, but the next request starts from 3.
    EXPECT_EQ(UuidsOf(list.DataList()), (Texts{"a", "b", "extra", "c", "p1"}));
    EXPECT_EQ(LastOffset(), "3");

    // The refreshed page is shorter than the place that the cached one gave.
    ServeOnce(NumberedPage(1));
    LevelDataList& refreshed = MakeList(3);
    refreshed.SetInsertData(inserted, 1);
    LoadMore(refreshed);
    EXPECT_EQ(UuidsOf(refreshed.DataList()), (Texts{"p1", "extra"}));
}

TEST_F(ListTest, TheDailyGridGroupsPicturesByMonthAcrossPages) {
    // Drops whatever the start has cached, so that the daily list has to request the scripted
    // pages.
    std::filesystem::remove_all(InCache(""));
    MainBus::Get<AppModel>().LevelsPerRow = 3;
    // Nine days before 10 March is 1 March, 00:00 UTC.
    const std::int64_t march = Today - 9 * Day;
    Script().Fail(Routes::Daily, PageOf({Record("A", Today), Record("B", march + 3 * Day), Record("C", march)}), 1);
    // E went online half an hour before March in UTC, which was already March on this device.
    Script().Fail(Routes::Daily, PageOf({Record("D", march), Record("F", march), Record("E", march - 1800)}), 1);
    const auto list = std::make_shared<DailyDataList>(3);
    LoadMore(*list);
    LoadMore(*list);

    // The newest picture has a row to itself, filled up with "000". Each month then opens with a
    // header row, and "0" fills up the last row before the next header. D comes from the second
    // page and still lands in the row that B and C began. E gets a header of its own because
    // months are told apart in UTC.
    EXPECT_EQ(UuidsOf(list->DataList()), (Texts{"A", "000", "000",  //
                                                "", "00", "00",     //
                                                "B", "C", "D",      //
                                                "F", "0", "0",      //
                                                "", "00", "00",     //
                                                "E"}));
    // The header of a month carries the online date of the first picture below it, here E.
    EXPECT_EQ(DailyDataList::CellOf(*list->DataList()[12]), DailyCell::MonthHeader);
    EXPECT_EQ(list->DataList()[12]->LevelOnlineDate, march - 1800);
}

TEST_F(ListTest, EachDayBringsANewDailyPictureAndTheCalendarReachesItsEnd) {
    // Asks the model each time, because a restart puts new models in place of the old ones.
    const auto daily = [] { return MainBus::Get<DailyModel>().DailyDataList; };
    LoadMore(*daily());
    const std::string yesterday = daily()->DataList().at(0)->LevelUuid;

    RestartLater(24h);
    for (int page = 0; page < 3; ++page) {
        LoadMore(*daily());
    }
    EXPECT_TRUE(daily()->GetEnding());
    std::vector<LevelDataPtr> pictures = daily()->DataList();
    // Headers and filler cells are no pictures and would spoil the count.
    std::erase_if(pictures, [](const auto& cell) { return DailyDataList::CellOf(*cell) != DailyCell::Picture; });
    ASSERT_EQ(pictures.size(), Content::DailyPictureCount);
    EXPECT_EQ(pictures[1]->LevelUuid, yesterday);
}

// Scripts the "New" category with one record far in the future and one far in the past, so that
// pictures revealed around today sort between them. There is no start here: each test sets its
// clock and answers first and then starts the game.
class ForYouTest : public CatalogueTest {
protected:
    ForYouTest() {
        Offer(true);
        Script().Fail("categoryId=1&",
                      PageOf({Record("newer", Today + 900 * Day), Record("older", Today - 900 * Day)}));
    }

    void Offer(bool on) {
        Game.Service().Catalogue().SetHomeConfig({{"foryou_to_new_logic_enable", on},
                                                  {"foryou_daily_update_quantity", "2,0,x, 1,1,3"},
                                                  {"recommend_enable", false}});
    }

    static bool HasOwnCategory() {
        // Compares with 1, so a category that is listed twice gives false as well.
        return std::ranges::count(MainBus::Get<LibraryModel>().CategoryData, "For You", &CategoryData::Name) == 1;
    }

    /// The pictures of "New", with a star on those that show as revealed today.
    Texts ShownInNew() {
        LevelDataList& list = *MainBus::Get<LibraryModel>().CategoryData.at(0).LevelDataList;
        LoadMore(list);
        Texts shown;
        for (const LevelDataPtr& level : list.DataList()) {
            shown.push_back(level->LevelUuid +
                            (ModelForYou::Instance().IsNeedShowForYouNewTag("New", *level) ? "*" : ""));
        }
        return shown;
    }
};

TEST_F(ForYouTest, BatchesAreRevealedDayByDayAcrossTheTurnOfTheYear) {
    // One hour before the new year, so that the next restart falls on a day with a smaller number
    // in a new year.
    Game.Clock.SetLocal({2026, 12, 31, 23});
    Script().Fail("maxCount=200", NumberedPage(5));
    Game.StartUntilReady();
    EXPECT_FALSE(HasOwnCategory());
    EXPECT_EQ(Game.ValuesOf("foryou_to_new_logic_enable"), (EventValues{{"enable", true}}));
    EXPECT_EQ(ShownInNew(), (Texts{"newer", "p1*", "p2*", "older"}));

    // The offer is withdrawn after the first run, and the batches still go on from the list stored
    // then.
    Offer(false);
    RestartLater(2h);
    EXPECT_EQ(ShownInNew(), (Texts{"newer", "p3*", "p1", "p2", "older"}));
    // Two days pass at once: p4 falls due on 2 January and p5 on 3 January. Both are shown, but
    // only today's p5 has the star.
    RestartLater(48h);
    EXPECT_EQ(ShownInNew(), (Texts{"newer", "p5*", "p4", "p3", "p1", "p2", "older"}));
    EXPECT_EQ(CountRequests("maxCount=200"), 1);
}

TEST_F(ForYouTest, OnlyAFirstRunThatGetsTheListKeepsTheFeature) {
    // Only one answer is bad, so a later request would get a proper list. The second run shows
    // that a missed first run is not made up for.
    Script().Fail("maxCount=200", Fault::Body(HotelPage), 1);
    Game.StartUntilReady();
    EXPECT_FALSE(HasOwnCategory());
    EXPECT_EQ(ShownInNew(), (Texts{"newer", "older"}));
    EXPECT_FALSE(Game.Await(Cache().GetAPICache("cache_for_you_list")));

    RestartLater(1h);
    EXPECT_TRUE(HasOwnCategory());
}

}  // namespace
}  // namespace Velloran

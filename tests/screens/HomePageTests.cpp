/*
 * Plays the home screen as a user would, with taps, drags and the wheel, and reads the result from
 * node positions, tracked events and tile contents. Each test starts on the first category with
 * blank thumbnails. Two offsets matter most: how far the header has moved out and how far the grid
 * below it has scrolled, since one gesture is shared between them.
 */
#include "app/state/GameSettings.h"
#include "catalogue/lists/LibraryModel.h"
#include "engine/ui/Canvas.h"
#include "screens/library/LevelListController.h"
#include "screens/library/LibraryController.h"
#include "screens/toast/ToastController.h"
#include "support/GameTest.h"
#include "support/Pages.h"

namespace Velloran {
namespace {

using namespace Pages;
using Content::Fault;

class HomePages : public GameTest {
protected:
    void SetUp() override {
        UseBlankThumbnails(Game);
        Game.StartUntilHome();
        OpenTab(0);
    }

    static const CategoryData& Category(int index) { return MainBus::Get<LibraryModel>().CategoryData.at(index); }
    int Selected() { return Game.Get("Library").Get<LibraryController>()->CurrentCategoryIndex(); }
    float HeaderGone() { return Game.Get("Library/Body/Content").AnchoredPosition().y; }
    float GridScrolled() { return LibraryGrid(Game).Content().AnchoredPosition().y; }

    void OpenTab(int index) {
        Game.Tap("Tab " + Category(index).Name);
        // Gives the pager time to finish turning before anything is measured.
        Game.Advance(1.5);
    }
};

TEST_F(HomePages, DragsAndTheWheelMoveTheHeaderFirstAndThenTheGrid) {
    // The distance after which the header and banners are out of view. Scrolling beyond it goes to
    // the grid.
    const float header = Game.Get("Library/Header").Height() + Game.Get("Library/Banners").Height() + 1;
    Game.Drag({270, 300}, {270, 450});
    Game.Advance(0.5);
    EXPECT_GT(HeaderGone(), 100);
    // The drag of 150 is used up by the header, so the grid must not have moved yet.
    EXPECT_NEAR(GridScrolled(), 0, 0.5);

    Game.Drag({270, 200}, {270, 800});
    Game.Advance(2);
    EXPECT_NEAR(HeaderGone(), header, 0.5);
    EXPECT_GT(GridScrolled(), 300);
    // Once out of view, the header must not catch touches meant for what is shown in its place.
    EXPECT_FALSE(Game.Get("Library/Header").Get<CanvasGroup>()->BlocksRaycasts);

    Game.Wheel({270, 400}, 30);
    Game.Advance(1);
    EXPECT_NEAR(HeaderGone(), 0, 0.5);
    EXPECT_NEAR(GridScrolled(), 0, 0.5);

    OpenTab(1);
    // Three notches scroll 600 in all. The header takes its share first and the grid gets the
    // remainder, 600 - header.
    Game.Wheel({270, 400}, -3);
    Game.Advance(1);
    EXPECT_NEAR(HeaderGone(), header, 0.5);
    EXPECT_NEAR(GridScrolled(), 600 - header, 1);
}

TEST_F(HomePages, AFlingCarriesOnFromTheHeaderIntoTheGridAndBack) {
    Game.Fling({270, 300}, {270, 450});
    // The finger itself moves only 150, so the grid can get this far only if the speed left over
    // from the header is passed on.
    ASSERT_TRUE(Game.RunUntil([this] { return GridScrolled() > 200; }, 2));
    Game.Tap(Vec2(270, 500));
    Game.Advance(1);
    EXPECT_EQ(Game.CountEvents("click_img_gallery"), 0) << "That tap only stopped the fling";

    Game.Fling({270, 700}, {270, 500});
    EXPECT_TRUE(Game.RunUntil([this] { return HeaderGone() < 1; }, 3));
}

TEST_F(HomePages, TabsAndSwipesTurnThePagerAndEachCategoryKeepsItsPlace) {
    Game.Drag({270, 200}, {270, 900});
    Game.Advance(2);
    const float place = GridScrolled();

    OpenTab(3);
    EXPECT_EQ(Selected(), 3);
    EXPECT_EQ(TilesIn(Game, "Library").at(0)->Level(), Category(3).LevelDataList->DataList().at(0));
    // A swipe to the right goes back one category, from 3 to 2, and the slight upward drift must
    // not turn it into a scroll.
    Game.Fling({100, 400}, {300, 410});
    Game.Advance(1.5);
    EXPECT_EQ(Selected(), 2);

    MainBus::SendEvent(ComEventGoCategory{Category(0).Uuid});
    Game.Advance(1.5);
    EXPECT_EQ(Selected(), 0);
    // Category 0 was left scrolled and must come back at the same place, though others were shown
    // in between.
    EXPECT_NEAR(GridScrolled(), place, 0.5);
    EXPECT_TRUE(Game.Get("Tab New").Get<CategoryItemController>()->IsSelected());
}

TEST_F(HomePages, ATileHoldsExactlyOneReferenceHoweverOftenItIsBound) {
    const LevelDataPtr first = TilesIn(Game, "Library").at(0)->Level();
    // Going back and forth shows the same tile again. If binding it took a new reference without
    // giving up the old one, the count would grow past 1.
    for (const char* page : {"ToDaily", "ToLibrary", "ToDaily", "ToLibrary"}) {
        Game.Tap(page);
        Game.Advance(0.5);
    }
    EXPECT_EQ(first->Thumbnail().GetRefCount(), 1);

    Game.Wheel({270, 400}, -15);
    Game.Advance(1);
    // Scrolled far out of view, the picture is no longer held by a tile, so its thumbnail can be
    // released.
    EXPECT_EQ(first->Thumbnail().GetRefCount(), 0);
}

TEST_F(HomePages, APictureIsReportedOnceWhenItWasWhollyInViewForTwoSeconds) {
    Game.Advance(5);
    const std::vector<LevelItemController*> tiles = TilesIn(Game, "Library");
    const float bottom = Game.Get("Library/Body").WorldRect().Y;
    int whole = 0;
    for (const LevelItemController* tile : tiles) {
        // A tile counts as whole if its lower edge lies above the bottom of the body.
        const bool isWhole = tile->GetNode().WorldRect().Y > bottom;
        EXPECT_EQ(tile->Level()->IsExposed, isWhole);
        whole += isWhole;
    }
    // At least one tile must be cut off, or the test would not show that such tiles are left out.
    EXPECT_LT(whole, std::ssize(tiles));
    // Events that carry "For You" belong to another list and would spoil the count.
    const auto isOfThisList = [](const TrackedEvent& event) {
        return event.Name == "display_img_gallery" &&
               std::ranges::count(event.Values, EventValue("For You"), &EventValues::value_type::second) == 0;
    };
    EXPECT_EQ(std::ranges::count_if(Game.Events, isOfThisList), whole);
}

TEST_F(HomePages, TheCalendarStartsWithTodayAndNamesTheYearOfOtherYears) {
    Game.Tap("Library/Banner");
    WaitFor(Game, "Daily/TodayItem");
    EXPECT_EQ(Game.CountEvents("click_banner"), 1);
    EXPECT_EQ(Game.CountEvents("show_dailypage"), 1);
    EXPECT_EQ(TextOf(Game, "TodayItem/Day"), "10");

    std::vector<std::string> months;
    // Scrolls in small steps until the ending is in view and notes each month name once. The limit
    // of 100 turns keeps a list without an end from running forever.
    for (int turn = 0; turn < 100 && !(Game.Find("Daily/Ending") && Canvas::IsInView(Game.Get("Daily/Ending")));
         ++turn) {
        if (Game.Find("MonthItem") && std::ranges::count(months, TextOf(Game, "MonthItem/Month")) == 0) {
            months.push_back(TextOf(Game, "MonthItem/Month"));
        }
        Game.Wheel({270, 400}, -5);
        Game.Advance(0.2);
    }
    EXPECT_THAT(months, testing::ElementsAre("March", "February", "January", "December - 2025", "November - 2025"));
}

TEST_F(HomePages, AListThatCannotBeLoadedOffersToTryAgain) {
    Game.AllowErrors("");
    Game.Service().Script().Fail(Content::Routes::Library, Fault::Status(500));
    // A new list under an unused key replaces the category's own before the tab is opened, so no
    // cached pictures can hide the failure.
    const auto list = MainBus::Get<LibraryModel>().CategoryData.at(2).LevelDataList =
        std::make_shared<LevelDataList>(Category(2).id, "never-cached");
    OpenTab(2);
    ASSERT_TRUE(Game.RunUntil([&] { return !list->IsFetching(); }, 120));
    WaitFor(Game, "Library/Unreachable");
    EXPECT_TRUE(IsAtRest(Game));

    Game.Service().Script().Clear();
    Game.Tap("Unreachable/Action");
    WaitFor(Game, "Library/LevelItem");
}

TEST_F(HomePages, AShortListFromTheCacheGoesOnLoadingAndClaimsNoFailure) {
    const auto page = Game.Service().Catalogue().CategoryPage(Category(3).id, {.Count = 2});
    // Library requests are answered with this page of two pictures, which leaves a short list in
    // the cache for the next start.
    Game.Service().Script().Fail(Content::Routes::Library, Fault::Body(page->dump()));
    OpenTab(3);
    ASSERT_EQ(Category(3).LevelDataList->GetLevelDataListCount(), 2);

    Game.Service().Script().Clear();
    UseBlankThumbnails(Game);
    Game.StartUntilHome();
    OpenTab(3);
    EXPECT_FALSE(Game.Find("Library/Stuck"));
    // The two cached pictures must not be taken for the whole list: loading has to go on past
    // them.
    EXPECT_GT(Category(3).LevelDataList->GetLevelDataListCount(), 2);
}

TEST_F(HomePages, PagesAtRestAskForNoDrawing) {
    EXPECT_TRUE(IsAtRest(Game));
    for (const char* page : {"ToGallery", "ToDaily"}) {
        Game.Tap(page);
        Game.Advance(2);
    }
    EXPECT_TRUE(IsAtRest(Game)) << "The gallery's empty state moves only while it is in view";
}

TEST_F(HomePages, OnlyTheLatestToastEndsTheBanner) {
    const CanvasGroup& banner = *Game.Get("Toast/Banner").Get<CanvasGroup>();
    ShowToast("First");
    Game.Advance(1);
    ShowToast("Second");
    // The second toast starts the banner over, so it is not visible yet at this moment.
    EXPECT_EQ(banner.Alpha(), 0);
    Game.Advance(1.7);
    // By now 2.7 seconds have passed since the first toast. A banner is gone 2.2 seconds after it
    // was asked for, so the first one's end would already have hidden it if it still counted.
    EXPECT_EQ(banner.Alpha(), 1);
    EXPECT_EQ(TextOf(Game, "Toast/Message"), "Second");
    Game.Advance(0.5);
    EXPECT_EQ(banner.Alpha(), 0);
}

}  // namespace
}  // namespace Velloran

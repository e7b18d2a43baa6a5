/*
 * Follows deep links given at launch, during a run and by a push, and checks which page, category
 * or picture they lead to. Launch puts a query into the launch URL and starts the game; other
 * tests start first and then hand the link to ModelDeepLink. Passing false as the last argument of
 * GoDeepLink ties the link to a recent return to the front, as the push test shows. Most outcomes
 * are read from AppModel or GamingModel after a short Advance, because links take effect over the
 * following frames.
 */
#include "app/links/ModelDeepLink.h"
#include "app/state/AppModel.h"
#include "catalogue/lists/LibraryModel.h"
#include "engine/core/Application.h"
#include "journeys/Journey.h"
#include "screens/library/LibraryController.h"

namespace Velloran {
namespace {

using namespace Pages;

class LinkJourney : public Journey {
protected:
    // The URL must be set before the start. The extra Advance after the home page is up gives the
    // link time to act.
    void Launch(const std::string& query) {
        Game.AllowErrors("urlcom.tintworks");
        Game.LaunchUrl = "com.tintworks://open?" + query;
        Game.StartUntilHome();
        Game.Advance(1);
    }

    static PageType HomePage() { return MainBus::Get<AppModel>().CurrentPageType; }
};

TEST_F(LinkJourney, APageLinkShowsThatPageOncePerRun) {
    // Without an id, or with a type other than "page", the library stays. The last case shows that
    // the order of the parameters does not matter.
    const std::pair<const char*, PageType> cases[] = {
        {"type=page&id=myArt", PageType::Gallery},
        {"type=page", PageType::Library},
        {"type=other&id=daily", PageType::Library},
        {"id=daily&type=page", PageType::Daily},
    };
    for (const auto& [query, page] : cases) {
        Launch(query);
        EXPECT_EQ(HomePage(), page) << query;
    }
    // A second link in the same run is taken in, as GetDetail shows, but Handle does not follow
    // it: the page is still Daily from the last case above.
    Application::Instance().ActivateLink("com.tintworks://open?type=page&id=myArt");
    EXPECT_EQ(ModelDeepLink::Instance().GetDetail(), "myArt");
    ModelDeepLink::Instance().Handle();
    Game.Advance(1);
    EXPECT_EQ(HomePage(), PageType::Daily);
}

TEST_F(LinkJourney, TheSettingLinkOpensTheSettingsAlsoWhenTheyAreOpen) {
    Launch("type=page&id=setting");
    WaitFor(Game, "Popup/Setting");
    EXPECT_EQ(HomePage(), PageType::Library);

    // The dialog is already open in each round, so the link has to leave it open, or open again,
    // at both frame lengths.
    for (const double frameSeconds : {1.0 / 60, 0.03}) {
        Game.FrameSeconds = frameSeconds;
        ModelDeepLink::Instance().GoDeepLink("page", "setting", true);
        Game.Advance(2);
        EXPECT_TRUE(Game.Find("Popup/Setting")) << frameSeconds;
    }
}

TEST_F(LinkJourney, ADialogThatOutlivesItsPageNeverDeletesAnotherPicture) {
    Game.StartUntilHome();
    GiveProgress({1, 2, 3, 4, 5, 6}, 100);
    TapTile("Library");
    WaitFor(Game, "Result/Playing");
    // The link finds the dialog still appearing, which is too early to close it.
    Game.Tap("Result/Delete");
    ModelDeepLink::Instance().GoDeepLink("page", "library", true);
    WaitUntilGone(Game, "Result");
    // The result page has gone but its confirm dialog may still take the tap. With the page's
    // picture no longer current, the answer must not delete anything, hence no "delete_img".
    Game.Tap("DeleteConfirm/Confirm");
    Game.Advance(1);
    EXPECT_EQ(Game.CountEvents("delete_img"), 0);
}

TEST_F(LinkJourney, ACategoryLinkTurnsTheLibraryToIt) {
    const auto category = Game.Service().Catalogue().Launch()["pigeon_hole"].back();
    Launch("type=category&id=" + category["pigeonhole_stamp"].get<std::string>());
    const int selected = Game.Get("Library").Get<LibraryController>()->CurrentCategoryIndex();
    // The index refers to the library's own list, not to the served array, so the two are matched
    // by title.
    EXPECT_EQ(MainBus::Get<LibraryModel>().CategoryData.at(selected).Name,
              category["pigeonhole_title"].get<std::string>());
}

TEST_F(LinkJourney, AWebLinkGoesToTheBrowser) {
    Launch("type=web&id=https://example.test/news");
    EXPECT_THAT(Game.Shell.OpenedUrls, testing::ElementsAre("https://example.test/news"));
}

TEST_F(LinkJourney, APictureLinkOpensItAndNoLinkInterruptsThePainting) {
    Launch(std::string("type=level&id=") + Picture);
    WaitForPainting();
    EXPECT_EQ(Gaming().LevelUuid(), Picture);
    // A picture opened by a link has no tile behind it: the category is a fixed text and the item
    // index is -1.
    EXPECT_EQ(Gaming().OpenFromCategory, "deep link");
    EXPECT_EQ(Gaming().LevelItemIndex, -1);

    ModelDeepLink::Instance().GoDeepLink("color", OtherPicture, true);
    Game.Advance(2);
    EXPECT_EQ(Gaming().LevelUuid(), Picture);
}

TEST_F(LinkJourney, APictureIdThatIsNoPlainNameNeverReachesTheService) {
    Game.StartUntilHome();
    Game.AllowErrors("not a plain name");
    // Each id is awaited before the next and is refused with one log entry, which makes 7, the
    // empty id included. No level request may go out for them.
    for (const char* id : {"a&sign=1", "a#b", "../a", "a b", "a\nb", "a\x7f", ""}) {
        Game.Await(ModelDeepLink::Instance().GoDeepLink("level", id, true));
    }
    Game.Advance(1);
    EXPECT_EQ(Game.CountLogged("not a plain name"), 7);
    EXPECT_THAT(Game.Service().Script().Requests(Content::Routes::Level), testing::IsEmpty());
}

TEST_F(LinkJourney, APushIsFollowedOnlyJustAfterTheAppCameToTheFront) {
    Game.Plugin.DeepLinkJson = R"({"action":"page","detail":"myArt"})";
    Game.StartUntilHome();
    // The link set before the start has been followed. By now the arrival at the front is 5
    // behind, so the next link, passed with false, is ignored.
    Game.Advance(5);
    EXPECT_EQ(HomePage(), PageType::Gallery);
    ModelDeepLink::Instance().GoDeepLink("page", "daily", false);
    Game.Advance(1);
    EXPECT_EQ(HomePage(), PageType::Gallery);

    // Coming back to the front opens the time for such links again, and the same call now
    // succeeds.
    Game.Pause();
    Game.Resume();
    ModelDeepLink::Instance().GoDeepLink("page", "daily", false);
    Game.Advance(1);
    EXPECT_EQ(HomePage(), PageType::Daily);

    ModelDeepLink::Instance().DebugDeepLink("{");
    EXPECT_EQ(TextOf(Game, "Toast/Message"), "The json is invalid");
}

TEST_F(LinkJourney, ALinkThatClosesTheResultPageLeavesNoBlankScreen) {
    Game.StartUntilHome();
    GiveProgress({1, 2, 3, 4, 5, 6}, 100);
    // The first round ends on the library, from which the second opens the finished picture again.
    // The second link leads from the result straight into painting another picture.
    for (const auto& [action, detail, opens] :
         {std::tuple("page", "library", "Library"), {"level", OtherPicture, "Game/Game"}}) {
        TapTile("Library");
        WaitFor(Game, "Result/Playing");
        ModelDeepLink::Instance().GoDeepLink(action, detail, true);
        WaitUntilGone(Game, "Result");
        WaitFor(Game, opens);
    }
    EXPECT_EQ(Gaming().LevelUuid(), OtherPicture);
}

}  // namespace
}  // namespace Velloran

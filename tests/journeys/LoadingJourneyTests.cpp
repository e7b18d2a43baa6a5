/*
 * Drives the loading page through downloads that fail, that stall or that are not needed, and
 * checks what it shows, when it can be left and which picture opens in the end. Every test starts
 * from the home page and scripts the service's faults before it taps a tile. A stall begun with
 * TapTileWithStalledDownload lasts until ReleaseDownload, which also switches WaitsForNetwork back
 * on, so the two belong together.
 */
#include "engine/ui/CanvasGroup.h"
#include "journeys/Journey.h"
#include "screens/loading/AuthorVirtual.h"
#include "support/PainterDriver.h"

namespace Velloran {
namespace {

using namespace Pages;
using Content::Fault;

class LoadingJourney : public Journey {
protected:
    // The pictures have to be added before the start, as the library is filled from them.
    void SetUp() override {
        Journey::SetUp();
        Game.StartUntilHome();
    }

    float AlphaOf(std::string_view path) { return Game.Get(path).Get<CanvasGroup>()->Alpha(); }

    /// Taps the first tile, whose package then hangs until `ReleaseDownload`.
    void TapTileWithStalledDownload() {
        // The fault is set before the tap so that it meets this download. WaitsForNetwork is off
        // while the request hangs, because a stalled request does not end by itself.
        Game.Advance(1);
        Game.WaitsForNetwork = false;
        Game.Service().Script().Fail(Content::Routes::Package.PathOf(Picture), Fault::Stall());
        TapTile("Library");
    }

    void ReleaseDownload() {
        Game.Service().Script().Release();
        Game.WaitsForNetwork = true;
    }
};

TEST_F(LoadingJourney, AFailedDownloadCanBeRetriedOrClosed) {
    Game.AllowErrors("");
    Game.Service().Script().Fail("/packages/", Fault::Status(500));
    const ThumbnailItem& thumbnail = TileOf(Game, "Library", Picture).Get<LevelItemController>()->Level()->Thumbnail();
    Game.Advance(1);
    // The count before the loading page opens is the baseline: after two failures and a close it
    // must be back to this, so the page has given up its hold on the thumbnail.
    const int heldByTiles = thumbnail.GetRefCount();
    TapTile("Library");
    WaitFor(Game, "Loading/Failed");
    EXPECT_EQ(Reported<std::string>("fail_img_entry", "id"), Picture);
    EXPECT_THAT(Reported<std::string>("fail_img_entry", "cause"), testing::StartsWith("network error download failed"));
    EXPECT_FALSE(Game.Find("Library")) << "Nothing is drawn behind the page";
    EXPECT_TRUE(IsAtRest(Game));

    Game.Tap("Loading/Retry");
    // The second event marks the second failure, which arrives while the first message is still
    // fading out.
    ASSERT_TRUE(Game.RunUntil([this] { return Game.CountEvents("fail_img_entry") == 2; }));
    Game.Advance(1);
    EXPECT_EQ(AlphaOf("Loading/Failed"), 1) << "A failure that comes while the last one fades out stays";

    Game.Tap("Loading/Close");
    WaitUntilGone(Game, "Loading");
    EXPECT_EQ(thumbnail.GetRefCount(), heldByTiles);

    TapTile("Library");
    WaitFor(Game, "Loading/Failed");
    // The fault has to be lifted before the retry. Three downloads have failed by then, yet
    // "load_gallery_img" is counted once, for the one that succeeded.
    Game.Service().Script().Clear();
    Game.Tap("Loading/Retry");
    WaitForPainting();
    EXPECT_EQ(Reported<std::string>("click_img_life_2", "id"), Picture);
    EXPECT_EQ(Game.CountEvents("load_gallery_img"), 1);
}

TEST_F(LoadingJourney, ASlowDownloadCreepsSaysSoAndCanBeLeftForAnotherPicture) {
    TapTileWithStalledDownload();
    Game.Advance(0.2);
    // Pressed only 0.2 after the tap, the back key has no effect, and the percentage can still be
    // read at 1.05.
    Game.PressBack();
    Game.Advance(0.85);
    EXPECT_NEAR(std::stoi(TextOf(Game, "Loading/Percent")), 51, 4) << "The page cannot be left while it slides in";
    EXPECT_EQ(TextOf(Game, "Loading/Author"), "From " + std::string(AuthorVirtual::GetAuthor(Picture)));
    // This brings the wait to 4.85, when the notice is still invisible. The next step brings it to
    // 9.85, when the notice is fully shown and the bar stands at 98%, short of the end.
    Game.Advance(3.8);
    EXPECT_EQ(AlphaOf("Loading/LongWait"), 0);
    Game.Advance(5);
    EXPECT_EQ(AlphaOf("Loading/LongWait"), 1);
    EXPECT_EQ(TextOf(Game, "Loading/Percent"), "98%");

    Game.Tap("Loading/Close");
    WaitUntilGone(Game, "Loading");
    // The other picture is chosen while the first download still hangs. Its late release must not
    // put the first picture in place of the second.
    TapTile("Library", OtherPicture);
    ReleaseDownload();
    WaitForPainting();
    EXPECT_EQ(Gaming().LevelUuid(), OtherPicture);
}

TEST_F(LoadingJourney, APictureOnTheDeviceShowsNoBar) {
    TapTile("Library");
    WaitForPainting();
    PainterDriver(Game).Leave();
    WaitFor(Game, "Library");

    TapTile("Library");
    WaitFor(Game, "Popup/Loading");
    // The package is stored from the first visit, so the progress bar stays invisible, although
    // the opening still counts as a "load_gallery_img".
    EXPECT_EQ(AlphaOf("Loading/Progress"), 0);
    WaitForPainting();
    EXPECT_EQ(Game.CountEvents("load_gallery_img"), 2);
}

TEST_F(LoadingJourney, ClosingOnceThePictureIsBeingReadLetsItOpen) {
    TapTileWithStalledDownload();
    Game.Advance(1);
    ASSERT_TRUE(Gaming().Cancelable);
    ReleaseDownload();
    // Cancelable turns false once the download is through, while the status is still Loading. The
    // back key pressed in that gap can no longer stop the opening.
    ASSERT_TRUE(Game.RunUntil([] { return !Gaming().Cancelable; }));
    ASSERT_EQ(Gaming().LoadStatus(), LevelLoadStatus::Loading);
    Game.PressBack();
    EXPECT_TRUE(Game.Find("Popup/Loading"));
    WaitForPainting();
    EXPECT_EQ(Gaming().LevelUuid(), Picture);
    EXPECT_FALSE(Game.Find("Library")) << "The home page shown at the close goes again";
}

}  // namespace
}  // namespace Velloran

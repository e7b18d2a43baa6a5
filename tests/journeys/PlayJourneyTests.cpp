/*
 * Plays whole sessions through the interface: painting, saving, resuming, restarting and deleting
 * a picture, and leaving every layer with the back key. The painter driver does the painting, and
 * the helpers bring a picture to the state that the next step needs. Each test is one long run in
 * which later steps build on what earlier ones left in the library and the gallery, so steps
 * cannot be moved or dropped on their own. Event lists at certain points check the order of what
 * was reported.
 */
#include "app/state/AppModel.h"
#include "engine/core/Application.h"
#include "engine/gfx/ImageCodec.h"
#include "journeys/Journey.h"
#include "support/PainterDriver.h"

namespace Velloran {
namespace {

using namespace Pages;
using testing::ElementsAre;

class PlayJourney : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        Game.StartUntilHome();
    }

    // Needs the library on screen. Painting fewer than the six areas leaves the picture in
    // progress, and that makes its gallery tile open the continue dialog.
    void StartAndLeave(const std::string& uuid, int areas) {
        TapTile("Library", uuid);
        WaitForPainting();
        Painter.Paint(areas);
        Painter.Leave();
    }

    // Works only from the open gallery and for an unfinished picture; a finished one opens the
    // result page instead.
    void OpenDialogOf(const std::string& uuid) {
        TapTile("Gallery", uuid);
        WaitFor(Game, "Popup/Continue");
    }

    // Collects the first value of each "continue_page_action" event in the order sent. The value
    // must be there and must be text, otherwise std::get throws.
    std::vector<std::string> DialogActions() const {
        std::vector<std::string> actions;
        for (const TrackedEvent& event : Game.Events) {
            if (event.Name == "continue_page_action") {
                actions.push_back(std::get<std::string>(event.Values.front().second));
            }
        }
        return actions;
    }

    PainterDriver Painter{Game};
};

TEST_F(PlayJourney, FromTheFirstLaunchToASavedPictureAndOnThroughTheGallery) {
    TapTile("Library");
    WaitForPainting();
    Painter.PaintToTheEnd();
    WaitFor(Game, "Result/Playing");
    // WaitFor came first because a replay that has not begun is also absent, and this wait would
    // then end too early.
    WaitUntilGone(Game, "Result/Playing");
    EXPECT_FALSE(Game.Find("Game/Game") || Game.Find("Library")) << "Nothing is drawn behind the result";

    Game.Tap("Result/Save");
    Game.Advance(0.5);
    EXPECT_EQ(TextOf(Game, "Toast/Message"), "Saved to your pictures");
    const Path saved = Game.Files.List(Game.PicturesFolder() / "Tintworks")->at(0).Path;
    // The whole name has to match. The two dots leave the last two characters open, since they
    // depend on how long the painting took.
    EXPECT_THAT(saved.filename().string(), testing::MatchesRegex("2026-03-10-10-00-..\\.jpg"));
    const Bitmap image = *ImageCodec::Decode(AsBytes(ReadFile(saved)));
    // Rows count upwards from the bottom, so 9/10 of the height is near the top and 3/10 is in the
    // lower part.
    EXPECT_GT(image.GetPixel(image.Width() / 10, image.Height() * 9 / 10).R, 200) << "Red at the top left";
    EXPECT_GT(image.GetPixel(image.Width() * 3 / 10, image.Height() * 3 / 10).B, 200) << "Blue at the bottom left";

    Game.Tap("Result/Close");
    WaitUntilGone(Game, "Result");
    EXPECT_TRUE(TileOf(Game, "Library", Picture).Get<LevelItemController>()->Level()->LevelSave.IsCompleted());
    EXPECT_TRUE(Game.Find("Library/Completed"));
    const std::vector<std::string> story{"show_librarypage",  "click_img_life_1", "click_img_gallery",
                                         "start_loading_img", "display_video",    "day1_1anim_view",
                                         "day1_1img_share",   "download_img",     "return_img"};
    // EventsAmong keeps every occurrence of these names, so equality means that each was sent
    // exactly once and in this order.
    EXPECT_EQ(EventsAmong(story), story);

    // Continue.
    StartAndLeave(OtherPicture, 2);
    Open("ToGallery", "Gallery");
    // Two of six areas are 33.3 percent, shown without the fraction.
    EXPECT_EQ(TextOf(Game, "Gallery/Percent"), "33%");
    OpenDialogOf(OtherPicture);
    Game.Tap("Continue/Resume");
    WaitForPainting();
    EXPECT_EQ(Painter.History().size(), 2);
    Painter.Leave();

    // Restart, after thinking better of it once.
    OpenDialogOf(OtherPicture);
    Open("Continue/Restart", "RestartConfirm");
    Game.Tap("RestartConfirm/Cancel");
    WaitUntilGone(Game, "RestartConfirm");
    Open("Continue/Restart", "RestartConfirm");
    Game.Tap("RestartConfirm/Confirm");
    // The second tap must not restart twice: further down a single "retry_img" is expected.
    Game.Tap("RestartConfirm/Confirm");
    WaitForPainting();
    EXPECT_THAT(Painter.History(), testing::IsEmpty());
    Painter.Paint(1);
    Painter.Leave();

    // Delete.
    OpenDialogOf(OtherPicture);
    Open("Continue/Delete", "DeleteConfirm");
    Game.Tap("DeleteConfirm/Confirm");
    WaitUntilGone(Game, "Continue");
    EXPECT_TRUE(Game.Find("Gallery/EmptyState"));
    // Three visits to the dialog: show and continue; show, a cancelled restart and a confirmed
    // one; show and delete. The cancelled restart counts too, as the action is reported when the
    // button is tapped.
    EXPECT_THAT(DialogActions(), ElementsAre("show", "continue", "show", "restart", "restart", "show", "delete"));
    EXPECT_THAT(EventsAmong({"retry_img", "delete_img"}), ElementsAre("retry_img", "delete_img"));

    // The finished picture is still there in the next run, and can be painted anew.
    Game.StartUntilHome();
    Open("ToGallery", "Gallery");
    // The other picture was deleted, so nothing is in progress and the remaining work is found
    // under the finished ones.
    EXPECT_EQ(Works().GetGalleryInProgressCount(), 0);
    Game.Tap("Gallery/Finished");
    Game.Advance(1);
    TapTile("Gallery");
    WaitFor(Game, "Result/Playing");
    Open("Result/Restart", "RestartConfirm");
    Game.Tap("RestartConfirm/Confirm");
    WaitUntilGone(Game, "Result");
    WaitForPainting();
    // All six areas have to be painted, which shows that the restart emptied the old history.
    EXPECT_EQ(Painter.PaintToTheEnd(), 6);
    WaitFor(Game, "Result/Playing");
}

TEST_F(PlayJourney, TheBackKeyPeelsOneLayerAtATime) {
    // Waits for the top layer to go before it looks for the one below, so a lower page that was
    // there all along cannot hide a top layer that stayed.
    const auto backCloses = [this](std::string_view top, std::string_view below) {
        Game.PressBack();
        WaitUntilGone(Game, top);
        WaitFor(Game, below);
    };
    TapTile("Library");
    WaitForPainting();
    Painter.Paint(1);
    backCloses("Game/Game", "Library");

    Open("ToGallery", "Gallery");
    TapTile("Gallery");
    // The dialog is only 0.1 into its appearance, too early for the back key to close it.
    Game.Advance(0.1);
    Game.PressBack();
    EXPECT_FALSE(Gaming().DataCleaning) << "The dialog is still appearing";
    WaitFor(Game, "Continue");
    Open("Continue/Delete", "DeleteConfirm");
    backCloses("DeleteConfirm", "Continue");
    backCloses("Continue", "Gallery");
    // "delete" is reported although the confirmation was left with the back key, and the back key
    // itself reports "close".
    EXPECT_THAT(DialogActions(), ElementsAre("show", "delete", "close"));
    backCloses("Gallery", "Library");

    // With a full history and a rate of 100 the same tile now leads to the result page.
    GiveProgress({1, 2, 3, 4, 5, 6}, 100);
    TapTile("Library");
    WaitFor(Game, "Result/Playing");
    Open("Result/Restart", "RestartConfirm");
    backCloses("RestartConfirm", "Result");
    backCloses("Result", "Library");

    Game.AllowErrors("");
    // The other picture has not been opened in this test, so its package still has to be fetched
    // and meets the fault.
    Game.Service().Script().Fail("/packages/", Content::Fault::Status(404));
    TapTile("Library", OtherPicture);
    WaitFor(Game, "Loading/Failed");
    backCloses("Loading", "Library");

    // On the home page the first press only shows the message; the second one, while it still
    // counts, asks the application to quit.
    Game.PressBack();
    EXPECT_EQ(TextOf(Game, "Toast/Message"), "Press back again to leave");
    EXPECT_FALSE(Application::Instance().QuitRequested());
    Game.PressBack();
    EXPECT_TRUE(Application::Instance().QuitRequested());
}

}  // namespace
}  // namespace Velloran

/*
 * Checks the result page of a finished picture: its replay, saving and sharing, the watermark, the
 * layout, and closing or deleting at awkward moments. SetUp files the picture as complete without
 * painting it, so a tap on its library tile leads straight to the result. OpenAndWatch lets the
 * first replay run out, while tests that interrupt it use WaitForReplay. Pixel checks read back
 * the texture held by GamingModel, and event counts tell replays that were watched from those that
 * were cut short.
 */
#include "app/state/AppModel.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/scene/Templates.h"
#include "journeys/Journey.h"
#include "pictures/Specimens.h"
#include "screens/dialogs/ConfirmController.h"
#include "screens/result/ResultController.h"
#include "support/PainterDriver.h"
#include "support/Pixels.h"

namespace Velloran {
namespace {

using namespace Pages;
using Content::Fault;

class ResultJourney : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        Game.StartUntilHome();
        GiveProgress({1, 5, 2, 6, 3, 4}, 100);
    }

    // A failed ASSERT ends only this helper; the calling test goes on.
    void WaitForReplay() {
        ASSERT_TRUE(Game.RunUntil([this] { return Game.Find("Result/Playing"); }));
    }

    void OpenAndWatch() {
        TapTile("Library");
        // The replay must have begun first, because "Result/Playing" is also absent before it
        // starts.
        WaitForReplay();
        WaitUntilGone(Game, "Result/Playing");
    }

    /// The middle of the watermark's drop, in an area that is painted red.
    static Color32 WatermarkPixel() {
        const RenderTexture& image = *Gaming().TextureResult();
        // The column is counted from the right edge, so the sample follows the watermark whatever
        // the width of the image.
        return GraphicsDevice::Instance().ReadPixels(image).GetPixel(image.Width() - 246, 64);
    }
};

TEST(ResultPage, ThePiecesLineDropsAWholeCharacter) {
    // The last character of the label makes way for a space. Here it is a wide colon of several
    // bytes, which has to go as a whole; an empty label has nothing to drop and still gives a
    // valid line.
    EXPECT_EQ(ResultController::PiecesLine("色块：", 12), "色块 <color=#2396BE>12</color>");
    EXPECT_EQ(ResultController::PiecesLine("", 0), " <color=#2396BE>0</color>");
}

TEST_F(ResultJourney, APictureThatDoesNotLoadSaysSoAndCanBeClosed) {
    Game.AllowErrors("");
    Game.Service().Script().Fail("/packages/", Fault::Status(500));
    TapTile("Library");
    WaitFor(Game, "Result/Failed");
    Game.Tap("Result/Close");
    WaitUntilGone(Game, "Result");
    EXPECT_EQ(Gaming().LoadStatus(), LevelLoadStatus::Idle);
    // The failed load must not cost the player the work: it still counts as completed after the
    // close.
    EXPECT_EQ(Works().GetGalleryCompletedCount(), 1);
}

TEST_F(ResultJourney, AReplayCountsOnlyForWhatWasSeen) {
    OpenAndWatch();
    EXPECT_EQ(TextOf(Game, "Result/Pieces"), "Pieces painted <color=#2396BE>6</color>");
    EXPECT_EQ(Reported<int>("display_video", "prog"), 100);
    Game.Advance(1);
    EXPECT_TRUE(IsAtRest(Game));

    // Stopped and started again while the image fades, only the last run goes on.
    for (int tap = 0; tap < 3; ++tap) {
        Game.Tap("Result/Replay");
    }
    WaitUntilGone(Game, "Result/Playing");
    EXPECT_EQ(Game.CountEvents("display_video"), 2);

    // The picture has six areas, so 77 names none of them. Three usable entries out of four give
    // 75.
    Gaming().CurrentLevelData->LevelSave.LevelPlaybackIndex = {1, 77, 2, 3};
    Game.Tap("Result/Replay");
    WaitUntilGone(Game, "Result/Playing");
    EXPECT_EQ(Reported<int>("display_video", "prog"), 75);

    // With no history a replay does not start. The count of 3 comes from the first run, the one
    // after the three taps and the one with the odd entry; "day1_1anim_view" is sent for the first
    // alone.
    Gaming().CurrentLevelData->LevelSave.LevelPlaybackIndex.clear();
    Game.Tap("Result/Replay");
    EXPECT_FALSE(Game.Find("Result/Playing"));
    EXPECT_EQ(MainBus::Get<AppModel>().CurrentReplayCount(), 3);
    EXPECT_EQ(Game.CountEvents("day1_1anim_view"), 1);
}

TEST_F(ResultJourney, ClosingOrDeletingEndsAReplayWithoutCountingIt) {
    for (const bool deletes : {false, true}) {
        TapTile("Library");
        WaitForReplay();
        // Long enough to be still playing when the dialog has been answered.
        Gaming().CurrentLevelData->LevelSave.LevelPlaybackIndex.resize(300, 1);
        // The first tap stops the running replay and the second starts one with the new history of
        // 300 entries, since a run under way is not meant to pick up the change.
        Game.Tap("Result/Replay");
        Game.Tap("Result/Replay");
        Game.Advance(1);
        if (deletes) {
            Open("Result/Delete", "DeleteConfirm");
        }
        Game.Tap(deletes ? "DeleteConfirm/Confirm" : "Result/Close");
        WaitUntilGone(Game, "Result");
        Game.Advance(1);
        EXPECT_EQ(Gaming().LoadStatus(), LevelLoadStatus::Idle);
    }
    // Neither round let a replay finish, so none is reported. Both ways out send "return_img", and
    // after the second round the work is deleted and no material is left behind.
    EXPECT_EQ(Game.CountEvents("display_video"), 0);
    EXPECT_EQ(Game.CountEvents("return_img"), 2);
    EXPECT_EQ(Works().GetGalleryCompletedCount(), 0);
    EXPECT_EQ(MaterialMgr::Instance().Count(), 0);
}

TEST_F(ResultJourney, SaveAndShareSayHowTheyWent) {
    OpenAndWatch();
    Button& save = *Game.Get("Result/Save").Get<Button>();
    // Emitting the signal directly puts two clicks next to each other with no time between them;
    // they must produce one file.
    save.Clicked.Emit();
    save.Clicked.Emit();
    Game.Advance(0.2);
    EXPECT_EQ(Game.Files.List(Game.PicturesFolder() / "Tintworks")->size(), 1);

    // Only paths that contain ".jpg" fail, so the picture cannot be written while other files
    // still can. The rule stays until it is replaced with nullptr.
    Game.Files.FailWhen([](auto, const Path& path) { return path.string().find(".jpg") != std::string::npos; });
    Game.Tap("Result/Save");
    Game.Advance(0.2);
    EXPECT_EQ(TextOf(Game, "Toast/Message"), "The picture could not be saved");
    Game.Files.FailWhen(nullptr);

    Game.Shell.CanOpenUrls = false;
    Game.Tap("Result/Share");
    Game.Advance(0.2);
    EXPECT_NE(TextOf(Game, "Toast/Message"), "Picture shared");
    Game.Shell.CanOpenUrls = true;
    Game.Tap("Result/Share");
    Game.Advance(0.2);
    EXPECT_EQ(TextOf(Game, "Toast/Message"), "Picture shared");
    // Both attempts count as "share_img", but "day1_1img_share" is sent only for the one that went
    // through.
    EXPECT_EQ(Game.CountEvents("share_img"), 2);
    EXPECT_EQ(Game.CountEvents("day1_1img_share"), 1);
}

class ResultOnEveryScreen : public ResultJourney, public testing::WithParamInterface<Vec2i> {
protected:
    void SetUp() override {
        // The size has to be set before the base class starts the game, so that the pages are laid
        // out for it.
        Game.ScreenSize = GetParam();
        ResultJourney::SetUp();
    }
};

TEST_P(ResultOnEveryScreen, TheTitleKeepsClearOfTheTopBarAndTheButtonsStayOnScreen) {
    OpenAndWatch();
    const Rect bar = Game.Get("Result/TopBar").WorldRect();
    const Rect title = Game.Get("Result/Stage/Title").WorldRect();
    // The title may lie wholly below or wholly above the bar; touching edges are allowed, overlap
    // is not.
    EXPECT_TRUE(title.Max().y <= bar.Min().y || title.Min().y >= bar.Max().y);
    const Rect screen = Game.Get("Result").WorldRect();
    for (const char* action : {"Replay", "Save", "Share"}) {
        const Rect button = Game.Get(std::string("Result/Actions/") + action).WorldRect();
        EXPECT_TRUE(screen.Min().y <= button.Min().y && button.Max().y <= screen.Max().y) << action;
    }
}

// The widths give proportions of 1:2, 3:4 and 4:3, from a tall phone to a landscape tablet.
INSTANTIATE_TEST_SUITE_P(Sizes, ResultOnEveryScreen,
                         testing::Values(Vec2i(540, 1080), Vec2i(810, 1080), Vec2i(1440, 1080)));

TEST_F(ResultJourney, ARemovedWatermarkStaysOff) {
    // Any dialog that runs its callback stands in for the rewarded ad.
    Templates::Instance().Register("UI/Watermark", BuildRestartConfirm);
    OpenAndWatch();
    // Blue tells the two states apart: over the red area the watermark lifts it above 150, and
    // without the watermark it falls below 100 while red stays high.
    EXPECT_GT(WatermarkPixel().B, 150);
    Open("Result/RemoveWatermark", "Popup/Watermark");
    Game.Tap("Watermark/Confirm");
    EXPECT_LT(WatermarkPixel().B, 100);
    EXPECT_GT(WatermarkPixel().R, 180);
    Game.Advance(1);

    // A new run has to take the choice from the stored work, so the mark stays off and the button
    // is not offered again.
    Game.StartUntilHome();
    OpenAndWatch();
    EXPECT_LT(WatermarkPixel().B, 100);
    EXPECT_FALSE(Game.Find("Result/RemoveWatermark"));
}

TEST_F(ResultJourney, RemovingTheWatermarkRightAfterFinishingKeepsEveryColour) {
    Templates::Instance().Register("UI/Watermark", BuildRestartConfirm);
    PainterDriver player(Game);
    player.Open(Pictures::Specimens::TinyPlain);
    player.PaintToTheEnd();
    WaitForReplay();
    // The painting page is gone by now, so the image without the watermark has to be made without
    // it.
    ASSERT_FALSE(player.Page());
    EXPECT_GT(WatermarkPixel().B, 150);
    Open("Result/RemoveWatermark", "Popup/Watermark");
    Game.Tap("Watermark/Confirm");

    EXPECT_LT(WatermarkPixel().B, 100);
    const Bitmap image = GraphicsDevice::Instance().ReadPixels(*Gaming().TextureResult());
    // These samples lie in a green and a blue area, away from the red one under the watermark, so
    // a fill lost while the image was made again would show here.
    EXPECT_THAT(image.GetPixel(image.Width() * 45 / 100, image.Height() * 80 / 100), IsRgb(0x30B050, 8));
    EXPECT_THAT(image.GetPixel(image.Width() * 30 / 100, image.Height() * 45 / 100), IsRgb(0x3060E0, 8));
}

TEST_F(ResultJourney, ClosingWhileThePictureLoadsLeavesTheWayFreeForAnother) {
    Game.Advance(1);
    Game.WaitsForNetwork = false;
    Game.Service().Script().Fail(Content::Routes::Package.PathOf(Picture), Fault::Stall());
    TapTile("Library");
    // At 0.2 the page is still appearing and ignores the close.
    Game.Advance(0.2);
    Game.Tap("Result/Close");
    EXPECT_FALSE(Gaming().DataCleaning) << "The page is still appearing";
    Game.Advance(1);
    // There is no image to save yet, so this tap must not report "download_img"; only the close
    // after it has an effect.
    Game.Tap("Result/Save");
    Game.Tap("Result/Close");
    WaitUntilGone(Game, "Result");
    EXPECT_THAT(EventsAmong({"download_img", "return_img"}), testing::ElementsAre("return_img"));

    TapTile("Library", OtherPicture);
    // The first download is released after the second picture was chosen, so its late arrival must
    // not take over the painting page.
    Game.Service().Script().Release();
    Game.WaitsForNetwork = true;
    WaitForPainting();
    EXPECT_EQ(Gaming().LevelUuid(), OtherPicture);
}

}  // namespace
}  // namespace Velloran

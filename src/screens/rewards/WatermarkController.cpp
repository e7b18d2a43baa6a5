/*
 * Offers an ad in a dialog and removes the watermark when the ad is earned. The builder lays out
 * the window and adds the controller, which connects the buttons and reports the offer on
 * creation. The removal itself is the callback given to the dialog, and the click handler runs it
 * before it closes the dialog.
 */
#include "screens/rewards/WatermarkController.h"

#include "app/MainBus.h"
#include "engine/core/Translation.h"
#include "engine/ui/Widgets.h"
#include "painting/GamingModel.h"
#include "services/ads/ModelAD.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {
namespace {

constexpr char Placement[] = "watermark";
constexpr char Item[] = "removewatermark";
constexpr PopupMotion Motion{.HideEase = Ease::OutQuart};

}  // namespace

WatermarkController::WatermarkController(PopupWindow popup, Handle<Button> watch, Handle<Button> close)
    : PopupController(std::move(popup), Motion), _buttonWatchAD(std::move(watch)), _buttonClose(std::move(close)) {}

void WatermarkController::OnCreate() {
    PopupController::OnCreate();
    _buttonWatchAD->Clicked.Connect(this, &WatermarkController::OnClickWatchAD);
    _buttonClose->Clicked.Connect(this, &WatermarkController::Back);
    EventTracker::RewardADEntryShow(Placement);
}

Task<> WatermarkController::OnClickWatchAD() {
    const GamingModel& gaming = MainBus::Get<GamingModel>();
    // Without a current picture the click ends before the exchange, so the flag stays clear.
    if (!gaming.CurrentLevelData || std::exchange(_adRunning, true)) {
        co_return;
    }
    EventTracker::ResultClickWatermarkAd(gaming.CurrentLevelData->LevelUuid, gaming.OpenFromPage);
    // Kept in a local before the wait, because the dialog may close while the ad runs.
    const Action removeWatermark = ShowCallback(0);
    if (!co_await ModelAD::Instance().WatchForReward(Placement)) {
        // An ad that was not earned leaves the dialog usable for another try.
        _adRunning = false;
        co_return;
    }
    // Not the hide's callback: the reward is owed also when the dialog is still coming in, or has gone.
    Invoke(removeWatermark);
    // The item is spent as soon as it is earned, so getting and using are reported together.
    EventTracker::GetItems(Item);
    EventTracker::UseItems(Item);
    // Hiding waits until the dialog is fully open. The second test ends the wait for a dialog that
    // was closed during the ad and will not open again.
    co_await WaitUntil([this] { return IsOpen() || IsDestroyed(); });
    Hide({});
}

void BuildWatermarkDialog(Node& root) {
    using namespace Widgets;
    constexpr float margin = 40;
    const PopupWindow popup = BuildPopupWindow(root, {616, 712});
    Node& window = *popup.Window;
    Art(window.AddChild("Picture").Place(Anchor::Top, {400, 280}, {0, -64}), "rewards/clean_picture");
    // The bands follow from the top: the picture ends at 64 + 280 = 344, the title fills 376 to
    // 432 and the hint 448 to 544.
    Label(window.AddChild("Title").DockTop(56, {margin, 376, margin}), Translate("watermark/title"), Theme::Title);
    Paragraph(window.AddChild("Hint").DockTop(96, {margin, 448, margin}), Translate("watermark/hint"),
              Theme::BodyMuted);
    Button& watch = PrimaryButton(window.AddChild("Watch").Place(Anchor::Bottom, Theme::ButtonSize, {0, 48}),
                                  Translate("rewards/watch"), "play_arrow");
    root.Add<WatermarkController>(popup, watch, BuildPopupClose(popup));
}

}  // namespace Velloran

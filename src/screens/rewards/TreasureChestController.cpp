/*
 * Runs the treasure chest from its entrance to its removal. Show fades in the background and
 * starts one timed sequence that opens the chest, and this in turn starts an endless idle loop.
 * Flags set along the way decide which clicks count: the ad can be watched before the chest can be
 * closed. Hide stops both animations, fades the panel and destroys the node, and the reward
 * follows from the ad handler.
 */
#include "screens/rewards/TreasureChestController.h"

#include "app/MainBus.h"
#include "engine/tween/Tweens.h"
#include "painting/GamingModel.h"
#include "services/ads/ModelAD.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {
namespace {

using namespace Tweens;

constexpr char Placement[] = "ngift";
constexpr float BackgroundAlpha = 0.7f;
constexpr float BackgroundSeconds = 0.2f;
constexpr float HideSeconds = 0.3f;
constexpr float PackedGiftScale = 0.7f;

// The gift's anchored y: at the top of its leap, and at the two ends of its hovering.
constexpr float GiftLeap = 104;
constexpr float GiftHigh = 24;
constexpr float GiftLow = 4;

}  // namespace

void TreasureChestController::OnCreate() {
    UIBaseController::OnCreate();
    // The starting state for StartAnimation, which brings these parts in from transparent and the
    // gift from 0.7 to full size. Anything left visible here would show before its turn.
    _parts.Background->SetAlpha(0);
    _parts.Gift->SetAlpha(0);
    _parts.Gift->GetNode().SetScale(PackedGiftScale);
    for (const auto& group : {_parts.CloseLook, _parts.Chest, _parts.Inside, _parts.Offer, _parts.Bloom}) {
        group->SetAlpha(0);
    }
    _parts.Close->Interactable = false;
    _parts.Watch->Clicked.Connect(this, &TreasureChestController::OnClickWatchAD);
    _parts.Close->Clicked.Connect(this, &TreasureChestController::Back);
    EventTracker::RewardADEntryShow(Placement);
}

void TreasureChestController::OnUpdate() {
    // Looking at the chest is not being stuck on the picture.
    MainBus::Get<GamingModel>().SinglePlayerIdleTimer = 0;
}

Task<> TreasureChestController::Show(std::vector<Action> callbacks) {
    // The node has to be inactive when Show is called. A call on an active one ends here, and its
    // callbacks are neither kept nor run.
    if (GetNode().ActiveSelf()) {
        co_return;
    }
    // Two callbacks are required, as at(1) throws on a shorter list.
    _callbackSuccess = callbacks.at(1);
    GetNode().SetActive(true);
    co_await Fade(_parts.Background, BackgroundAlpha, BackgroundSeconds);
    // The page may have been destroyed during the fade, and then there is nothing left to animate.
    if (!IsDestroyed()) {
        Invoke(callbacks.front());
        StartAnimation();
    }
}

void TreasureChestController::StartAnimation() {
    Node& gift = _parts.Gift->GetNode();
    Node& watch = _parts.Watch->GetNode();
    // Insert takes the start time in seconds, so the steps overlap. The gift, for example, leaps
    // to 104 between 0.6 and 0.9 and sinks to 24 by 1.2, just when the idle loop takes over.
    // Watching and hiding are allowed from 1 s on, but Back only after the last fade ends at 4.5 +
    // 1 = 5.5 s.
    _sequenceStart = Sequence(*this)
                         // The chest and the offer appear.
                         .Insert(0, Fade(_parts.Chest, 1, 0.3f))
                         .Insert(0, Fade(_parts.Inside, 1, 0.3f))
                         .Insert(0, Fade(_parts.Gift, 1, 0.3f))
                         .Insert(0, Fade(_parts.Offer, 1, 1))
                         .InsertCallback(1, [this] { _parts.Close->Interactable = _pageShowed = true; })
                         // The lid flies off, the gift leaps out, and the chest leaves it alone in its glow.
                         .Insert(0.5f, Tweens::Path(_parts.Lid, _parts.LidPath, 0.4f).SetEase(Ease::Linear))
                         .Insert(0.5f, Rotation(_parts.Lid, 68, 0.4f))
                         .Insert(0.6f, Scale(gift, 1, 0.4f))
                         .Insert(0.6f, AnchoredY(gift, GiftLeap, 0.3f))
                         .Insert(0.8f, Fade(_parts.Chest, 0, 0.3f))
                         .Insert(0.8f, Fade(_parts.Inside, 0, 0.3f))
                         .Insert(0.9f, AnchoredY(gift, GiftHigh, 0.3f))
                         .Insert(0.9f, Fade(_parts.Bloom, 1, 0.3f))
                         .InsertCallback(1.2f, [this] { StartIdleLoop(); })
                         // The button calls for attention.
                         .Insert(1.2f, Scale(watch, 1.1f, 0.25f))
                         .Insert(1.45f, Scale(watch, 1, 0.25f))
                         .Insert(1.7f, Scale(watch, 1.1f, 0.25f))
                         .Insert(1.95f, Scale(watch, 1, 0.25f))
                         .Insert(1.35f, AnchoredX(_parts.Light, LightReach, 0.4f))
                         .Insert(1.75f, AnchoredX(_parts.Light, -LightReach, 0.4f))
                         // The way out comes last.
                         .Insert(4.5f, Fade(_parts.CloseLook, 1, 1))
                         .OnComplete([this] { _allowClose = true; });
}

void TreasureChestController::StartIdleLoop() {
    constexpr float dimBloom = 0.7f;
    Node& gift = _parts.Gift->GetNode();
    // A round lasts 4 s: four bloom fades of 1 s beside two gift moves of 2 s. It ends with the
    // bloom at 1 and the gift at GiftHigh, where it began, so it repeats without a jump.
    _sequenceLoop = Sequence(*this)
                        .Append(Fade(_parts.Bloom, dimBloom, 1))
                        .Append(Fade(_parts.Bloom, 1, 1))
                        .Append(Fade(_parts.Bloom, dimBloom, 1))
                        .Append(Fade(_parts.Bloom, 1, 1))
                        .Insert(0, AnchoredY(gift, GiftLow, 2).SetEase(Ease::InOutQuad))
                        .Insert(2, AnchoredY(gift, GiftHigh, 2).SetEase(Ease::InOutQuad))
                        .SetLoops(Tween::Forever);
}

// The loop has no end of its own, and the opening may still be running when an earned ad hides the
// chest.
void TreasureChestController::ReleaseAnimation() {
    _sequenceStart.Kill();
    _sequenceLoop.Kill();
}

Task<> TreasureChestController::OnClickWatchAD() {
    // The exchange stands last, so a click refused by the other two tests does not mark an ad as
    // running.
    if (_pageHiding || !_pageShowed || std::exchange(_adRunning, true)) {
        co_return;
    }
    if (!co_await ModelAD::Instance().WatchForReward(Placement)) {
        // Lets the player try again. After an earned ad the flag stays set, so the reward is not
        // given twice.
        _adRunning = false;
        co_return;
    }
    // Not the hide's callback: the reward is owed also when the chest was closed during the ad.
    co_await Hide({});
    Invoke(_callbackSuccess);
}

void TreasureChestController::Back() {
    if (_allowClose) {
        Hide({});
    }
}

Task<> TreasureChestController::Hide(Action callback) {
    // A dropped call does not run its callback, so work that must happen in any case belongs after
    // the await, as in OnClickWatchAD.
    if (!IsActiveAndEnabled() || !_pageShowed || std::exchange(_pageHiding, true)) {
        co_return;
    }
    ReleaseAnimation();
    co_await Fade(_parts.Panel, 0, HideSeconds);
    // Runs while the node still exists; destroying it comes last.
    Invoke(callback);
    GetNode().Destroy();
}

}  // namespace Velloran

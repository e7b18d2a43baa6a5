/*
 * Offers a rewarded ad on a button that slides in, pulses while its countdown drains, and slides
 * out again. `Show` starts one routine that carries the offer to its end, and `Release` cuts it
 * short; both finish in `Withdraw`, which restores the hidden state. A tap is only passed on
 * through `Triggered`.
 */
#include "painting/hints/GamingDoubleADController.h"

#include "app/MainBus.h"
#include "app/util/DebugLogger.h"
#include "app/util/ValueText.h"
#include "engine/tween/Tweens.h"
#include "painting/GamingModel.h"
#include "services/ads/ModelAD.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {
namespace {

constexpr float SlideSeconds = 0.5f;
constexpr float PulseScale = 1.06f;
constexpr float PulseSeconds = 0.4f;

}  // namespace

void GamingDoubleADController::OnCreate() {
    // Must be read before `Withdraw` moves the node to 0, or the place to slide to is lost.
    _targetPosX = GetNode().AnchoredPosition().x;
    _parts.Tap->Clicked.Connect(this, [this] { Triggered.Emit(); });
    Withdraw();
}

void GamingDoubleADController::Show(int seconds) {
    if (Running() || IsDestroyed()) {
        return;
    }
    const bool ready = ModelAD::Instance().IsHasRewardAD();
    DebugLogger::Log("isHasRewarded " + BoolText(ready), "GamingDoubleADController");
    if (ready) {
        EventTracker::RewardADEntryShow(Placement);
        // Counted only when an ad is ready, so a missing one uses up none of the allowed showings.
        ++MainBus::Get<GamingModel>().SingleDoubleADShowTime;
        _showing = StartRoutine(ShowAndCountDown(static_cast<float>(seconds)));
    }
}

Task<> GamingDoubleADController::ShowAndCountDown(float seconds) {
    Node& button = _parts.Tap->GetNode();
    _parts.Group->SetAlpha(1);
    _parts.Group->BlocksRaycasts = _parts.Tap->Interactable = true;
    // Not awaited, so the slide-in falls within the countdown: left alone, an offer of 10 seconds
    // ends after 10.5, slide-out included, and `Running` holds until then.
    Tweens::AnchoredX(GetNode(), _targetPosX, SlideSeconds);
    Sequence(button)
        .Append(Tweens::Scale(button, PulseScale, PulseSeconds).SetEase(Ease::InOutQuad))
        .Append(Tweens::Scale(button, 1, PulseSeconds).SetEase(Ease::InOutQuad))
        .SetLoops(Tween::Forever);
    _parts.Countdown->SetFillAmount(1);
    co_await Tweens::FillAmount(_parts.Countdown, 0, seconds).SetEase(Ease::Linear);

    StopTakingTaps();
    co_await Tweens::AnchoredX(GetNode(), 0, SlideSeconds);
    Withdraw();
}

void GamingDoubleADController::Release() {
    _showing.Stop();
    Withdraw();
}

void GamingDoubleADController::StopTakingTaps() {
    _parts.Tap->Interactable = false;
    // The pulse loops forever and has to be killed; the scale is reset because it may stop
    // halfway.
    Tween::KillAllOf(_parts.Tap->GetNode());
    _parts.Tap->GetNode().SetScale(1);
}

void GamingDoubleADController::Withdraw() {
    StopTakingTaps();
    Tween::KillAllOf(GetNode());
    Tween::KillAllOf(*_parts.Countdown);
    GetNode().SetAnchoredX(0);
    _parts.Group->SetAlpha(0);
    _parts.Group->BlocksRaycasts = false;
}

}  // namespace Velloran

/*
 * Takes one tap on a star, lights the stars up to it one after another and then closes the prompt.
 * `_score` doubles as the lock: once it is above 0, further stars and `Back` are ignored. Both
 * ways out go through `Hide`, which reports the outcome.
 */
#include "screens/rating/ScoreGuidanceController.h"

#include "app/util/AppUtil.h"
#include "engine/async/Waits.h"
#include "engine/tween/Tweens.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {
namespace {

constexpr PopupMotion Motion{.HideSeconds = 0.2f};
constexpr float StarFadeSeconds = 0.2f;
/// From one star lighting up to the next.
constexpr int StarStepMilliseconds = 100;
constexpr int LingerMilliseconds = 500;

}  // namespace

ScoreGuidanceController::ScoreGuidanceController(PopupWindow popup, Stars stars, Handle<Button> close)
    : PopupController(std::move(popup), Motion), _stars(std::move(stars)), _buttonClose(std::move(close)) {}

void ScoreGuidanceController::OnCreate() {
    PopupController::OnCreate();
    for (int index = 0; index < StarCount; ++index) {
        // Stars count from 1, as a score of 0 means that none was chosen.
        _stars[index].Target->Clicked.Connect(this, [this, index] { OnClickStar(index + 1); });
        _stars[index].Lit->SetAlpha(0);
    }
    _buttonClose->Clicked.Connect(this, &ScoreGuidanceController::Back);
}

void ScoreGuidanceController::OnClickStar(int stars) {
    if (!IsStarClicked()) {
        _score = stars;
        StarAnimation(stars);
    }
}

Task<> ScoreGuidanceController::StarAnimation(int stars) {
    for (int index = 0; index < stars; ++index) {
        Tweens::Fade(_stars[index].Lit, 1, StarFadeSeconds)
            .SetDelay(static_cast<float>(index * StarStepMilliseconds) / 1000);
    }
    // Five stars wait 5 * 100 + 500 = 1000 ms: the last one starts at 400 ms and is fully lit at
    // 600, which leaves 400 to look at it.
    co_await Delay(stars * StarStepMilliseconds + LingerMilliseconds);
    if (IsOpen()) {
        // Set before `Hide`, which reports it. Fewer than five stars never reach the store call.
        _goStore = stars == StarCount && AppUtil::GoToStore();
        Hide(ShowCallback(0));
    }
}

void ScoreGuidanceController::Back() {
    if (!IsStarClicked()) {
        Hide({});
    }
}

Task<> ScoreGuidanceController::Hide(Action callback) {
    if (IsOpen()) {
        EventTracker::ShowScoreGuidance(IsStarClicked() ? "click" : "later", _goStore, _score, "score_guide");
    }
    return PopupController::Hide(std::move(callback));
}

}  // namespace Velloran

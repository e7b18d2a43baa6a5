/*
 * Runs the painting page's tutorial from timers and preferences. `CheckAndEnterGuide` settles
 * which tutorial this visit gets, and the other calls act on that choice as the player touches,
 * selects or asks. The delays pass through `After`, each with a task of its own, so restarting one
 * leaves the others running. Preferences remember across visits what was shown, while the flags
 * last as long as the component.
 */
#include "painting/hints/CompGamingGuide.h"

#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "app/state/CacheMgr.h"
#include "engine/async/Waits.h"
#include "engine/core/Translation.h"
#include "engine/tween/Tweens.h"
#include "painting/ModelGaming.h"
#include "services/analytics/EventTracker.h"
#include "services/remote/RemoteConfigManager.h"

namespace Velloran {
namespace {

constexpr double FirstStepSeconds = 3;
constexpr double NoteSeconds = 5;
constexpr float PopSeconds = 0.5f;

DataFirebase RemoteSwitch() {
    return RemoteConfigManager::Instance().GetFirebaseData("user_guide_enable");
}

void MarkGuideOneStarted() {
    CacheMgr::Instance().SetInt(PreferenceKey::GamingGuideOne, 1);
}

void PopUp(const Handle<Node>& note) {
    // A pop that is still growing must end first, or two tweens would set the same scale.
    Tween::KillAllOf(*note);
    note->SetScale(0).SetActive(true);
    Tweens::Scale(note, 1, PopSeconds);
}

Task<> RunLater(double seconds, Action action) {
    co_await DelaySeconds(seconds);
    action();
}

}  // namespace

void CompGamingGuide::OnCreate() {
    _parts.Up->SetActive(false);
    _parts.Bottom->SetActive(false);
    _parts.Hand->SetActive(false);
}

bool CompGamingGuide::IsOpenGuideEnable() {
    return ModelGaming::Instance().IsGuide() && RemoteSwitch().IsOpen();
}

bool CompGamingGuide::IsNeedOneGuide() {
    if (MainBus::Get<AppModel>().CurrentFinishLevelCount() > 0 ||
        CacheMgr::Instance().GetInt(PreferenceKey::GamingGuideOne) != 0 || !ModelGaming::Instance().IsGuide()) {
        return false;
    }
    // Asked last, so that the event is recorded only for players who otherwise qualify, even when
    // the switch turns out to be off.
    const DataFirebase remote = RemoteSwitch();
    if (remote.IsHas) {
        EventTracker::RecordGamingGuide(remote.Data);
    }
    return remote.IsOpen();
}

void CompGamingGuide::CheckAndEnterGuide(bool isSelectGroup, Action showArea) {
    _guideType = IsNeedOneGuide() ? eGuideType::One : eGuideType::Two;
    if (_guideType == eGuideType::Two) {
        return;
    }
    const Action firstStep = isSelectGroup ? std::move(showArea) : Action([this] { ShowBottomText(); });
    // The two cases have separate timers because different acts cancel them: a touch on the
    // picture stops the move, `ClearBottomText` stops the note.
    After(isSelectGroup ? _timerMoveToArea : _timerShowText, FirstStepSeconds, [firstStep] {
        // Marked when the step runs and not when it is scheduled, so a player who leaves within
        // the three seconds can still get the tutorial next time.
        MarkGuideOneStarted();
        firstStep();
    });
}

void CompGamingGuide::ShowHand() {
    if (IsOpenGuideEnable() && _guideType == eGuideType::One && !_isFinished) {
        MarkGuideOneStarted();
        _parts.Hand->SetActive(true);
    }
}

void CompGamingGuide::HideHand() {
    // Read before the hand is hidden: only a hand that was showing counts as acted on.
    _isFinished |= _parts.Hand->ActiveSelf();
    _parts.Hand->SetActive(false);
}

void CompGamingGuide::ClickOutsideGroupFont(bool isSelectGroup) {
    if (_guideType == eGuideType::One) {
        if (!_bottomTextSeen && !isSelectGroup) {
            ShowBottomText();
        }
        _timerMoveToArea.Stop();
    } else if (!isSelectGroup) {
        CheckTwoGuide();
    }
}

void CompGamingGuide::CheckTwoGuide() {
    // Spent by the first call, even if the remote switch keeps the note from showing.
    if (std::exchange(_isNeedTwoGuide, false)) {
        ShowBottomText();
    }
}

void CompGamingGuide::ClearBottomText() {
    _timerShowText.Stop();
    _parts.Bottom->SetActive(false);
}

void CompGamingGuide::CheckLongText() {
    if (IsOpenGuideEnable() && CacheMgr::Instance().GetInt(PreferenceKey::GamingGuideLongPress) == 0) {
        CacheMgr::Instance().SetInt(PreferenceKey::GamingGuideLongPress, 1);
        ShowUpText(Translate("painting/guideLongPress"));
    }
}

void CompGamingGuide::ClickItem() {
    if (IsOpenGuideEnable()) {
        ShowUpText(Translate("painting/guideHintInView"));
    }
}

void CompGamingGuide::ShowBottomText() {
    if (!IsOpenGuideEnable()) {
        return;
    }
    _bottomTextSeen = true;
    // A visible note does not pop again, but its time restarts: shown at 0 and asked for again at
    // 3 seconds, it hides at 8.
    if (!_parts.Bottom->ActiveSelf()) {
        PopUp(_parts.Bottom);
    }
    After(_timerHideBottomText, NoteSeconds, [this] { _parts.Bottom->SetActive(false); });
}

void CompGamingGuide::ShowUpText(const std::string& text) {
    _parts.UpText->SetText(text);
    PopUp(_parts.Up);
    After(_timerHideUpText, NoteSeconds, [this] { _parts.Up->SetActive(false); });
}

void CompGamingGuide::After(Task<>& timer, double seconds, Action action) {
    // The old wait ends even when the node is inactive; the new action is then dropped.
    timer.Stop();
    if (IsActiveAndEnabled()) {
        timer = StartRoutine(RunLater(seconds, std::move(action)));
    }
}

}  // namespace Velloran

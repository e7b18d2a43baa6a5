/*
 * Supplies the plain way for a panel to come and go, by switching its node on or off, and the
 * bookkeeping of timers for panels that run them. A timer is known to its panel by an id in the
 * caller's own variable, which is rewritten whenever the timer is replaced or removed.
 */
#include "app/ui/UIBaseController.h"

#include "app/timing/TimeMgr.h"
#include "engine/core/Log.h"

namespace Velloran {
namespace {

/// More than this on one panel points to a leak.
constexpr std::size_t MostTimers = 10;

}  // namespace

// NOLINTBEGIN(performance-unnecessary-value-param): the panels' own forms are coroutines.
Task<> UIBaseController::Show(std::vector<Action> /*callbacks*/) {
    return SetShown(true);
}

Task<> UIBaseController::Hide(Action /*callback*/) {
    return SetShown(false);
}
// NOLINTEND(performance-unnecessary-value-param)

Task<> UIBaseController::ShowWithTransition(int /*type*/) {
    return SetShown(true);
}

Task<> UIBaseController::HideWithTransition(int /*type*/) {
    return SetShown(false);
}

// The switch is immediate, so the returned task has nothing left to wait for.
Task<> UIBaseController::SetShown(bool shown) {
    GetNode().SetActive(shown);
    return {};
}

void CompUIBase::AddEveryTime(int seconds, Action handler, int& timerId) {
    ReplaceTimer(timerId, TimeMgr::Instance().EveryTime(static_cast<float>(seconds), std::move(handler), this));
}

void CompUIBase::AddEveryFrame(int frames, Action handler, int& timerId) {
    ReplaceTimer(timerId, TimeMgr::Instance().EveryFrame(frames, std::move(handler), this));
}

void CompUIBase::RemoveTime(int& timerId) {
    TimeMgr::Instance().Remove(timerId);
    std::erase(_timers, timerId);
    timerId = -1;
}

// `timerId` must be initialised before its first use, because whatever it holds is removed first.
void CompUIBase::ReplaceTimer(int& timerId, int newId) {
    RemoveTime(timerId);
    timerId = _timers.emplace_back(newId);
    // The eleventh timer is still kept and runs; only the log tells of it.
    if (_timers.size() > MostTimers) {
        Log::Error("定时器开的过多了");
    }
}

}  // namespace Velloran

/*
 * A page for editing the app's usage counters and sending a test revenue. One table pairs each
 * caption with a getter and a setter of `AppModel`. `OnStart` makes an input for each entry, and
 * `ApplyValue` walks the same table again to write the inputs back.
 */
#include "debug/pages/RemoteEventDebug.h"

#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "app/ui/UIEvents.h"
#include "app/util/ValueText.h"
#include "engine/core/Time.h"

namespace Velloran {
namespace {

constexpr float TestRevenue = 0.001f;
constexpr float ToastSeconds = 3;

void SetUserDay(AppModel& app, int days) {
    // The day count is set by moving the first run into the past: 3 puts it three days before now,
    // and a negative number counts as 0.
    const LocalTime firstRun = Time::LocalNow() - std::chrono::days(std::max(days, 0));
    // A very large count stops at the start of year 1.
    app.SetFirstRunTime(std::max(firstRun, MakeLocalTime({.Year = 1})));
}

struct Counter {
    const char* Caption;
    std::function<int(const AppModel&)> Get;
    std::function<void(AppModel&, int)> Set;
};

/// In the order in which they are applied.
std::vector<Counter> Counters() {
    return {
        {"Pictures opened", &AppModel::CurrentPlayLevelCount, &AppModel::SetCurrentPlayLevelCount},
        {"Pictures finished", &AppModel::CurrentFinishLevelCount, &AppModel::SetCurrentFinishLevelCount},
        {"Hints used", &AppModel::CurrentUseTipsCount, &AppModel::SetCurrentUseTipsCount},
        {"Rewarded ads", &AppModel::CurrentRewardADCount, &AppModel::SetCurrentRewardADCount},
        {"Interstitial ads", &AppModel::CurrentIntersADCount, &AppModel::SetCurrentIntersADCount},
        {"Minutes played", &AppModel::CurrentPlayMinutes, &AppModel::SetCurrentPlayMinutes},
        {"Days since first run", &AppModel::CurrentUserDay, SetUserDay},
    };
}

}  // namespace

void RemoteEventDebug::OnStart() {
    AddHeading("Usage counters");
    for (const Counter& counter : Counters()) {
        _inputs.emplace_back(AddInput(counter.Caption, std::to_string(counter.Get(MainBus::Get<AppModel>()))));
    }
    AddClick("Apply", [this] { ApplyValue(); });
    AddClick("Send test revenue", [] { DispatchRevenue(TestRevenue); });
}

void RemoteEventDebug::ApplyValue() {
    // Inputs and counters are matched by position alone, so the table must give the same order on
    // each call.
    for (auto input = _inputs.begin(); const Counter& counter : Counters()) {
        const std::optional<int> value = ParseNumber<int>((*input++)->GetText());
        // The first text that is no number ends the loop; counters before it are already set.
        if (!value) {
            MainBus::SendEvent(ComEventShowToast{"Value Invalid", ToastSeconds});
            return;
        }
        counter.Set(MainBus::Get<AppModel>(), *value);
    }
}

}  // namespace Velloran

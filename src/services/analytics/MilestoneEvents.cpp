/*
 * Turns running counts from a player's first days into events, sent through `Send` or
 * `SendAtMilestone`. The list in each call holds the counts that matter, and the count fills the
 * `{}` of the name, so each milestone is an event of its own. No count or date is kept here; the
 * caller supplies the one and checks the other.
 */
#include "services/analytics/EventSending.h"
#include "services/analytics/EventTracker.h"

namespace Velloran::EventTracker {
namespace {

void Finish3LevelFirst24Hours() {
    Send("finish_3img_24h_act");
}

void NewUserOnline20min() {
    Send("dur_20min_24h_act");
}

}  // namespace

void FinishLevelFirst24Hours(int count) {
    // A count of 3 sends two events, `day1_finish_3img` and `finish_3img_24h_act`; a count of 6
    // sends none.
    SendAtMilestone(count, {1, 2, 3, 4, 5, 7, 10}, "day1_finish_{}img");
    if (count == 3) {
        Finish3LevelFirst24Hours();
    }
}

void FinishLevel48Hours(int count) {
    SendAtMilestone(count, {5, 7}, "day2_cum_finish_{}img");
}

void FinishLevelFirst72Hours(int count) {
    SendAtMilestone(count, {8}, "finish_{}img_72h_act");
}

void WatchRewardADFirst24Hours(int count) {
    SendAtMilestone(count, {1, 3, 5}, "day1_view_{}v");
}

void WatchRewardAD48Hours(int count) {
    SendAtMilestone(count, {4, 6}, "day2_cum_view_{}vid");
}

void WatchIntersADFirst24Hours(int count) {
    SendAtMilestone(count, {1, 2, 3, 5}, "day1_view_{}int");
}

void UseItemsFirst24Hours(int count) {
    SendAtMilestone(count, {2, 3, 6}, "day1_{}props");
}

void OnlineTimeFirst24Hours(int minutes) {
    SendAtMilestone(minutes, {20, 25, 30}, "day1_time_{}m");
    // The match is exact: a caller that steps from 19 to 21 minutes never sends this second event.
    if (minutes == 20) {
        NewUserOnline20min();
    }
}

void LaunchAppDaily(int day) {
    SendAtMilestone(day, {2, 3, 4, 7, 14, 30}, "ret_{}d");
}

void ShareDownloadLikeFirst24Hours() {
    Send("day1_1img_share");
}

void ClickDailyFirst24Hours() {
    Send("day1_daily_1img_click");
}

void WatchReplayFirst24Hours() {
    Send("day1_1anim_view");
}

}  // namespace Velloran::EventTracker

/*
 * Keeps the play counters and reports a visit to the painting page to the EventTracker. Entering
 * raises the counts of played levels, completing raises the count of finished ones, and leaving
 * reports the progress made, so OnEnterLevel has to come before the others. The level and its
 * origin are read from GamingModel, whose current level must be set.
 */
#include "painting/page/GamingEvents.h"

#include "app/MainBus.h"
#include "app/device/NativeUtil.h"
#include "app/state/AppModel.h"
#include "painting/GamingModel.h"
#include "painting/OperationRecord.h"
#include "services/analytics/EventTracker.h"

namespace Velloran::GamingEvents {
namespace {

void StartOrFinish(bool isFinish) {
    const GamingModel& model = MainBus::Get<GamingModel>();
    const LevelData& level = *model.CurrentLevelData;
    EventTracker::StartOrFinishGaming(level.LevelUuid, MainBus::Get<AppModel>().DailyPlayLevelCount(),
                                      model.OpenFromPage, model.LevelItemIndex, level.LevelAllCategories,
                                      model.OpenFromCategory, level.LevelOnlineDate, isFinish);
}

}  // namespace

void OnEnterLevel() {
    AppModel& app = MainBus::Get<AppModel>();
    const GamingModel& model = MainBus::Get<GamingModel>();
    app.SetCurrentPlayLevelCount(app.CurrentPlayLevelCount() + 1);
    // Both counts go up before the reports are sent, so these include the present visit: with 4
    // levels played today, they carry 5.
    app.SetDailyPlayLevelCount(app.DailyPlayLevelCount() + 1);
    StartOrFinish(false);
    EventTracker::EnterLevelDetail(model.LevelUuid(), model.OpenFromPage, model.LevelItemIndex,
                                   model.CurrentLevelData->LevelAllCategories, model.OpenFromCategory,
                                   app.DailyPlayLevelCount());
    EventTracker::NetworkStartGaming(NativeUtil::GetNetworkType());
}

void OnCompleted() {
    AppModel& app = MainBus::Get<AppModel>();
    const GamingModel& model = MainBus::Get<GamingModel>();
    const int finished = app.CurrentFinishLevelCount() + 1;
    app.SetCurrentFinishLevelCount(finished);
    EventTracker::FinishLevel(model.LevelUuid(), finished);
    StartOrFinish(true);
    EventTracker::FinishLevelDetail(model.LevelUuid(), model.RealGamePaintTime, app.DailyPlayLevelCount());
    // These are separate tests, not alternatives, so one finish can send more than one of the
    // events.
    if (app.IsFirst24Hours()) {
        EventTracker::FinishLevelFirst24Hours(finished);
    }
    if (app.IsFirst48Hours()) {
        EventTracker::FinishLevel48Hours(finished);
    }
    if (app.IsFirst72Hours()) {
        EventTracker::FinishLevelFirst72Hours(finished);
    }
}

void LeaveEventTrack(const OperationRecord& record) {
    const GamingModel& model = MainBus::Get<GamingModel>();
    const LevelData& level = *record.Level();
    // The fraction is cut off, not rounded, so 99.7 counts as 99 and an unfinished picture is not
    // taken for a complete one.
    const auto progress = static_cast<int>(record.Percent());
    // The fifth value is the gain since the last save: 62 now against 40 saved gives 22. The last
    // is the total painting time multiplied by 1000, or 0 while the picture is incomplete.
    EventTracker::LeaveOrIntoResult(level.LevelUuid, model.SingleGamePaintTime, model.SingleUseTipsCount, progress,
                                    progress - level.LevelSave.LevelRate,
                                    progress == LevelSaveData::CompletedRate ? model.RealGamePaintTime * 1000 : 0);
}

}  // namespace Velloran::GamingEvents

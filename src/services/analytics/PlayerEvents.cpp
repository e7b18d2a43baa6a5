/*
 * Builds the events for what the player sees, taps and paints, and passes each to `Send` or, where
 * a count decides, to `SendAtMilestone`. The functions keep no state: their arguments become key
 * and value pairs, apart from the splash event, which also reads the current deep link. Gallery
 * tiles share their fields through `TileValues`, and most buttons of the result page share theirs
 * through `SendResultAction`. Event names and keys are plain texts that differ between similar
 * events, so the same fact may stand under another key elsewhere.
 */
#include "app/links/ModelDeepLink.h"
#include "app/util/AppUtil.h"
#include "services/analytics/EventSending.h"
#include "services/analytics/EventTracker.h"

namespace Velloran::EventTracker {
namespace {

// Puts the five fields that the tile events have in common first and appends `further` in its
// given order. Keys are not checked for duplicates, so `further` should not repeat one of the
// five. `pos` is sent as text, not as a number.
EventValues TileValues(const std::string& id, ShowInPage from, int pos, const std::string& allCategory,
                       const std::string& byCategory, const EventValues& further) {
    EventValues values{{"id", id},
                       {"cause", ToString(from)},
                       {"place", std::to_string(pos)},
                       {"complete_category_kind", allCategory},
                       {"arrangement_method", byCategory}};
    values.insert(values.end(), further.begin(), further.end());
    return values;
}

// The page goes under `reason_investigation` here, while the tile events send theirs under
// `cause`.
void SendResultAction(const std::string& eventName, const std::string& id, ShowInPage fromPage) {
    Send(eventName, {{"id", id}, {"reason_investigation", ToString(fromPage)}});
}

}  // namespace

void AppSplashShow() {
    ModelDeepLink& link = ModelDeepLink::Instance();
    // An empty link text marks a normal launch. `action` and `detail` are sent in both cases, so
    // the set of keys stays the same.
    Send("app_start_loading", {{"type", link.GetDeepLinkJson().empty() ? "normal" : "deeplink"},
                               {"action", link.GetAction()},
                               {"detail", link.GetDetail()}});
}

void SdkInitSuccess() {
    Send("app_sdk_comp");
}

void ShowMainPage() {
    Send("display_homepage");
}

void ShowLibrary() {
    Send("show_librarypage");
}

void ShowDaily() {
    Send("show_dailypage");
}

void ShowMyPainting() {
    Send("show_mypainting");
}

void ShowSettingPage() {
    Send("display_settingpage");
}

void ShowLoading() {
    Send("start_loading_img");
}

void ClickBanner(const std::string& url, int index) {
    // Unlike `pos` in the tile events, `index` is passed as a number.
    Send("click_banner", {{"reason_examination", url}, {"position_tracing", index}});
}

void ShowLevelItem(const std::string& id, ShowInPage from, int pos, const std::string& allCategory,
                   const std::string& byCategory, LevelLockType lockStatus) {
    Send("display_img_gallery",
         TileValues(id, from, pos, allCategory, byCategory, {{"particular_kind", ToString(lockStatus)}}));
}

void ClickLevelDetail(const std::string& id, ShowInPage from, int pos, const std::string& allCategory,
                      const std::string& byCategory, LevelLockType lockStatus, int dayClick) {
    // Adds the lock state and `dayClick` to the shared fields. `EnterLevelDetail` sends `dayClick`
    // under the same key, `img_num`, but without the lock state.
    Send("click_img_gallery", TileValues(id, from, pos, allCategory, byCategory,
                                         {{"particular_kind", ToString(lockStatus)}, {"img_num", dayClick}}));
}

void ClickLevel(const std::string& id, int times) {
    // The count is part of the name and not a value: a `times` of 3 sends `click_img_life_3` with
    // the picture's id, and 5 sends nothing.
    SendAtMilestone(times, {1, 2, 3, 4}, "click_img_life_{}", {{"id", id}});
}

void StartOrFinishGaming(const std::string& id, int dayOpen, ShowInPage from, int pos, const std::string& allCategory,
                         const std::string& byCategory, std::int64_t onlineDate, bool isFinish) {
    // Start and finish differ only in the event's name, so the two can be compared field by field.
    // The keys are not those of `TileValues`, which is why the list is written out here. `pos` is
    // again text, while `dayOpen` stays a number, and `onlineDate` is turned into a date first.
    Send(isFinish ? "img_completion_success" : "enter_img_load",
         {{"id", id},
          {"numerical_quantity", dayOpen},
          {"data_details", ToString(from)},
          {"geographical_position", std::to_string(pos)},
          {"sort_all_sections", allCategory},
          {"sorting_process", byCategory},
          {"internet_activity_duration", AppUtil::GetDateFromTimeSpan(onlineDate)}});
}

void EnterLevelDetail(const std::string& id, ShowInPage from, int pos, const std::string& allCategory,
                      const std::string& byCategory, int dayClick) {
    Send("enter_img_colorpage", TileValues(id, from, pos, allCategory, byCategory, {{"img_num", dayClick}}));
}

void PaintAreas(const std::string& id, std::int64_t times) {
    // Only the first two counts are reported: 1 gives `registration_complete_img_1` and 2 gives
    // `registration_complete_img_2`.
    SendAtMilestone(times, {1, 2}, "registration_complete_img_{}", {{"id", id}});
}

void FinishLevel(const std::string& id, int times) {
    SendAtMilestone(times, {1, 2, 3, 4}, "completion_img_life_{}", {{"id", id}});
}

void FinishLevelDetail(const std::string& id, int time, int dayOpen) {
    // `img_num` holds `dayOpen` here, whereas the click events put `dayClick` under that key.
    // `overall_time_spent` is also used by `LeaveOrIntoResult`, for its `totalTime`.
    Send("img_finish", {{"id", id}, {"overall_time_spent", time}, {"img_num", dayOpen}});
}

void LeaveOrIntoResult(const std::string& id, int currentTime, int tipsTime, int progress, int progressChange,
                       int totalTime) {
    // One event serves both directions, leaving and entering, and carries no field that tells them
    // apart.
    Send("dur_color", {{"id", id},
                       {"hue_timeframe", currentTime},
                       {"hint_usage", tipsTime},
                       {"expertise_progress", progress},
                       {"development_change", progressChange},
                       {"overall_time_spent", totalTime}});
}

void ResultClickBack(const std::string& id, const std::string& allCategory) {
    // Sends the category instead of the page, so it cannot go through `SendResultAction`.
    Send("return_img", {{"id", id}, {"all_sorts", allCategory}});
}

void ResultClickRestart(const std::string& id, ShowInPage fromPage) {
    SendResultAction("retry_img", id, fromPage);
}

void ResultClickDelete(const std::string& id, ShowInPage fromPage) {
    SendResultAction("delete_img", id, fromPage);
}

void ResultClickWatermark(const std::string& id, ShowInPage fromPage) {
    SendResultAction("click_watermark_icon", id, fromPage);
}

void ResultClickWatermarkAd(const std::string& id, ShowInPage fromPage) {
    SendResultAction("click_watermark_ad", id, fromPage);
}

void ResultClickShare(const std::string& id, ShowInPage fromPage) {
    SendResultAction("share_img", id, fromPage);
}

void ResultClickDownload(const std::string& id, ShowInPage fromPage) {
    SendResultAction("download_img", id, fromPage);
}

void ResultShowReplay(float time, int progress) {
    Send("display_video", {{"time", time}, {"prog", progress}});
}

void GetItems(const std::string& from) {
    Send("reward_proper", {{"information_content", from}});
}

void UseItems(const std::string& from) {
    Send("use_proper", {{"information_content", from}});
}

void NewUserGetItems(int count) {
    Send("count_newuser_hints", {{"numeral", count}});
}

void ModifySetting(const std::string& name, bool isOn) {
    // The switch is sent as the word "open" or "close", while the `enable` events further down
    // pass the bool itself.
    Send("modify_settingspage", {{"btn", name}, {"status", isOn ? "open" : "close"}});
}

void ShowHighlightSetting(int style) {
    // The style is sent as text, so 1 arrives as "1".
    Send("display_highlightpage", {{"style", std::to_string(style)}});
}

void ShowScoreGuidance(const std::string& action, bool goStore, int score, const std::string& scoreFrom) {
    // `goStore` becomes "yes" or "no", while the score stays a number.
    Send("display_assistance_rating", {{"click_interaction", action},
                                       {"store_operation", goStore ? "yes" : "no"},
                                       {"score_assignment", score},
                                       {"design_preference", scoreFrom}});
}

void ContinuePageAction(const std::string& actionType, PageType page) {
    Send("continue_page_action", {{"action", actionType}, {"page", ToString(page)}});
}

void RecommendUseUp(const std::string& date, int count) {
    Send("oldpic_useup", {{"oldpic_date", date}, {"oldpic_use_num", count}});
}

void RecommendEnable(bool value) {
    Send("recommend_enable", {{"enable", value}});
}

void RecordGamingGuide(bool enable) {
    Send("user_guide_enable", {{"enable", enable}});
}

void RecordForyou_to_new_logic_enable(bool enable) {
    Send("foryou_to_new_logic_enable", {{"enable", enable}});
}

void RecordUserData(const std::string& type, const std::string& detail) {
    Send("record_user_data", {{"type", type}, {"detail", detail}});
}

void SaveError(const std::string& error) {
    Send("progress_save_error", {{"error", error}});
}

void RecordQuenbyPoint(const std::string& key) {
    // `id` holds the given key here, not a picture's uuid as in the painting events.
    Send("test_event", {{"id", key}});
}

}  // namespace Velloran::EventTracker

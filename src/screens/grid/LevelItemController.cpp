/*
 * Fills a grid tile from a picture's data and turns views and taps into events. ShowItem stores
 * the data and calls Redraw, which also runs when the tile is enabled or its picture is reported
 * as updated; Redraw chooses the daily or the library look and starts the thumbnail. OnUpdate
 * meanwhile measures how long the tile has been in view. Because a tile is reused for other
 * pictures, a load must prove that it is still the latest before it shows its result, and the
 * exposure time restarts with a new picture. The click guard lives in GamingModel, which the tiles
 * share.
 */
#include "screens/grid/LevelItemController.h"

#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "app/state/GameSettings.h"
#include "catalogue/lists/ModelForYou.h"
#include "engine/core/Time.h"
#include "engine/core/Translation.h"
#include "painting/GamingModel.h"
#include "painting/GamingSystem.h"
#include "painting/ModelLoading.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {
namespace {

constexpr float ExposureCheckSeconds = 0.1f;
constexpr int ExposureSeconds = 2;
/// A tile counts as in view although this much of its top is cut off.
constexpr int ExposureSlack = 2;
constexpr int ClickProtectMilliseconds = 500;
constexpr float TagPadding = 16;

struct TagLook {
    LevelTagType Tag;
    const char* Term;
    Color Fill;
};

constexpr TagLook TagLooks[] = {
    {LevelTagType::New, "tag/new", Theme::Accent},
    {LevelTagType::Hot, "tag/hot", Theme::Danger},
    {LevelTagType::Wallpaper, "tag/wallpaper", Theme::Ink},
};

// A free function that touches the shared model and no tile, so the lock is lifted even if the
// tapped tile is gone by then.
Task<> UnlockClickProtect() {
    co_await Delay(ClickProtectMilliseconds);
    MainBus::Get<GamingModel>().LevelItemClickProtect = false;
}

void ReportClick(const LevelData& level, ShowInPage page, const std::string& category, int index) {
    AppModel& app = MainBus::Get<AppModel>();
    // The counters go up before they are read, so an event includes its own click: after four
    // clicks, the next one reports 5.
    app.SetDailyClickLevelCount(app.DailyClickLevelCount() + 1);
    app.SetCurrentClickLevelCount(app.CurrentClickLevelCount() + 1);
    EventTracker::ClickLevel(level.LevelUuid, app.CurrentClickLevelCount());
    EventTracker::ClickLevelDetail(level.LevelUuid, page, index, level.LevelAllCategories, category, level.LevelLock,
                                   app.DailyClickLevelCount());
    if (page == ShowInPage::Daily) {
        app.SetCurrentDailyClickCount(app.CurrentDailyClickCount() + 1);
        if (app.IsFirst24Hours() && app.CurrentDailyClickCount() == 1) {
            EventTracker::ClickDailyFirst24Hours();
        }
    }
}

}  // namespace

void LevelItemController::OnCreate() {
    _parts.Tap->Clicked.Connect(this, &LevelItemController::OnClick);
    InitViewListener(NotifyKey::LevelUpdated, [this](const std::string& uuid) { OnRefreshLevel(uuid); });
}

void LevelItemController::OnRefreshLevel(const std::string& uuid) {
    if (_levelData && _levelData->LevelUuid == uuid) {
        Redraw();
    }
}

void LevelItemController::OnDisable() {
    // A thumbnail that is not ready is given up when the tile is hidden, and on a low-end phone a
    // ready one is too. OnEnable calls Redraw, which takes the reference again.
    if (_thumbnail && (!_thumbnail.Item()->TextureReady() || GameSettings::Instance().IsLowPhone)) {
        _thumbnail.Reset();
    }
}

void LevelItemController::ShowItem(const LevelDataPtr& levelData, ShowInPage page, std::string category, int index,
                                   ExposureTest isShowing) {
    // Showing the same picture again, as a refresh of the grid does, keeps the time already spent
    // in view.
    if (!_levelData || _levelData->LevelUuid != levelData->LevelUuid) {
        _exposeStartTime = 0;
    }
    _levelData = levelData;
    _showInPage = page;
    _category = std::move(category);
    _index = index;
    _isShowing = std::move(isShowing);
    _timerUpdateFast = 0;
    Redraw();
}

void LevelItemController::Redraw() {
    // OnEnable can come before the first ShowItem, when there is nothing to draw.
    if (!_levelData) {
        return;
    }
    _levelData = ModelUserLevelData::Instance().ConvertToUserLevelData(_levelData);
    if (_showInPage == ShowInPage::Daily) {
        UpdateDisplayInDaily();
    } else {
        UpdateDisplayInLibrary();
    }
}

void LevelItemController::UpdateDisplayInLibrary() {
    SetThumbnail();
    // The player's own works pass no tag, though SetTagsTexture may still turn that into New.
    SetTagsTexture(_showInPage == ShowInPage::My ? LevelTagType::None : _levelData->LevelTag);
    UpdateLevelStatus();
    _parts.Date->SetActive(false);
}

void LevelItemController::UpdateDisplayInDaily() {
    SetThumbnail();
    UpdateProgress();
    UpdateDate();
}

void LevelItemController::UpdateLevelStatus() {
    UpdateUnlockStatus();
    UpdateProgress();
}

void LevelItemController::UpdateOnLevelDataChanged() {
    UpdateLevelStatus();
    ForceUpdateThumbnail();
}

void LevelItemController::ForceUpdateThumbnail() {
    // Without the reset, SetThumbnail would find the same item in place and keep the old
    // reference.
    _thumbnail.Reset();
    SetThumbnail();
}

void LevelItemController::ThumbLoadTest() {
    if (const ThumbnailItem& item = _levelData->Thumbnail(); item.IsCancel() && !item.TextureReady()) {
        SetThumbnail();
    }
}

Task<> LevelItemController::SetThumbnail() {
    // Each call takes a number, and a call that wakes to find a higher one gives way. If calls 4
    // and 5 come in one frame, call 4 resumes in the next, sees 5 and loads nothing.
    const int request = ++_thumbnailRequest;
    if (ThumbnailItem& item = _levelData->Thumbnail(); _thumbnail.Item() != &item) {
        _thumbnail = ThumbnailReference(item);
    }
    RenderTexturePtr texture = _thumbnail.Item()->Texture();
    // A texture that is already there shows at once. A null one clears the picture left by the
    // tile's previous use.
    _parts.Picture->SetTexture(texture);
    _parts.Loading->SetActive(!texture);
    _parts.Failed->SetActive(false);
    if (!texture) {
        // A grid that jumps far runs one tile through many pictures in a frame, and only the last is worth loading.
        co_await NextFrame();
        if (request == _thumbnailRequest) {
            texture = co_await _thumbnail.Load(_parts.Loading, _parts.Failed);
        }
    }
    // Checked again because the tile may have been given another picture while the load was under
    // way.
    if (texture && request == _thumbnailRequest) {
        _levelData->IsDirty = false;
        _parts.Picture->SetTexture(texture);
        _parts.Loading->SetActive(false);
        _parts.Failed->SetActive(false);
    }
}

void LevelItemController::SetTagsTexture(LevelTagType tag) {
    if (ModelForYou::Instance().IsNeedShowForYouNewTag(_category, *_levelData)) {
        tag = LevelTagType::New;
    }
    // None has no entry in the table, so the search reaches the end and the pill is hidden. `look`
    // may be read only while the pill is active.
    const TagLook* look = std::ranges::find(TagLooks, tag, &TagLook::Tag);
    Node& pill = _parts.TagPill->GetNode().SetActive(look != std::end(TagLooks));
    if (pill.ActiveSelf()) {
        _parts.TagPill->SetColor(look->Fill);
        // The pill fits its translated text: a text 60 wide gives 60 + 2 * 16 = 92.
        pill.SetWidth(_parts.TagText->SetText(Translate(look->Term)).PreferredWidth() + 2 * TagPadding);
    }
}

void LevelItemController::UpdateUnlockStatus() {
    _parts.Lock->SetActive(_levelData->LevelLock == LevelLockType::AD && !_levelData->LevelSave.LevelUnlocked);
}

void LevelItemController::UpdateProgress() {
    const LevelSaveData& save = _levelData->LevelSave;
    // At most one of the two marks shows: none without progress, the check once completed, the bar
    // with its percentage in between.
    const bool started = !save.IsNoProgress();
    _parts.RateCompleted->SetActive(started && save.IsCompleted());
    _parts.RateBackground->SetActive(started && !save.IsCompleted());
    if (_parts.RateBackground->ActiveSelf()) {
        // The cast keeps the division from being done in whole numbers, which would leave the bar
        // at 0 until completion.
        _parts.RateBar->SetFillAmount(static_cast<float>(save.LevelRate) / LevelSaveData::CompletedRate);
        _parts.RateText->SetText(std::to_string(save.LevelRate) + "%");
    }
}

void LevelItemController::UpdateDate() {
    _parts.DateText->SetText(std::to_string(SplitDate(LocalTimeFromSeconds(_levelData->LevelOnlineDate)).Day));
    _parts.Date->SetActive(true);
}

void LevelItemController::OnUpdate() {
    _timerUpdateFast += Time::DeltaTime();
    if (_timerUpdateFast >= ExposureCheckSeconds) {
        _timerUpdateFast = 0;
        CheckExposure();
    }
}

void LevelItemController::CheckExposure() {
    // Time in view starts to count once the thumbnail is ready, so a tile that shows a placeholder
    // is not reported.
    if (!_isShowing || !_thumbnail || !_thumbnail.Item()->TextureReady()) {
        return;
    }
    // Positions grow negative downwards. A tile at y -300 that is 200 high is tested from 302 to
    // 502, so one with its top 2 units above the view still passes.
    const int top = ExposureSlack - static_cast<int>(GetNode().AnchoredPosition().y);
    const bool visible = _isShowing(top, static_cast<int>(GetNode().Height() + top));
    const auto now = static_cast<std::int64_t>(Time::RealSeconds());
    if (visible && _exposeStartTime == 0) {
        _exposeStartTime = now;
    }
    // Times are cut to whole seconds, so the real wait varies: from 10.9 to 12.0 reads as 12 - 10
    // = 2 and is enough. The IsExposed flag sits in the picture's data, so reusing the tile does
    // not clear it.
    if (!_levelData->IsExposed && _exposeStartTime != 0 && now - _exposeStartTime >= ExposureSeconds) {
        EventTrackExposed();
        _levelData->IsExposed = true;
    }
    // Leaving the view drops the time gathered, so two short glimpses do not add up.
    if (!visible) {
        _exposeStartTime = 0;
    }
}

void LevelItemController::EventTrackExposed() const {
    EventTracker::ShowLevelItem(_levelData->LevelUuid, _showInPage, _index, _levelData->LevelAllCategories, _category,
                                _levelData->LevelLock);
}

void LevelItemController::OnClick() {
    GamingModel& gaming = MainBus::Get<GamingModel>();
    // The first guard blocks further taps on any tile for half a second after one is accepted. The
    // second is set by PictureGrid::GuardTapsWhileScrolling during a fast scroll.
    if (!_levelData || gaming.LevelItemClickProtect || gaming.LevelItemScrollFrameProtect > 0) {
        return;
    }
    gaming.LevelItemClickProtect = true;
    // Not awaited: it runs to its delay and returns, and the tap is handled right away.
    UnlockClickProtect();
    if (!gaming.DataCleaning) {
        MainBus::Get<GamingSystem>().OnClickLevelItem(_levelData, _showInPage, _category, _index);
        ReportClick(*_levelData, _showInPage, _category, _index);
    }
}

}  // namespace Velloran

/*
 * Reveals the pictures of the For You category bit by bit in the "New" list. `Init` loads the
 * daily counts, then the pictures, from the cache or else from the service, and then removes the
 * For You category and gives "New" a `LevelDataListNew`. That list calls `HandleForYouList` when
 * it fills, which inserts a batch for each day reached since the first use. `SetForYouCategoryId`
 * has to come before `Init`, as the download uses that id.
 */
#include "catalogue/lists/ModelForYou.h"

#include <ranges>

#include "app/MainBus.h"
#include "app/NotifyMgr.h"
#include "app/state/AppModel.h"
#include "app/state/CacheMgr.h"
#include "app/util/UtilLog.h"
#include "app/util/UtilQuill.h"
#include "app/util/UtilTime.h"
#include "catalogue/api/ApiModel.h"
#include "catalogue/cache/CacheSystem.h"
#include "catalogue/lists/LibraryModel.h"
#include "catalogue/network/NetworkSystem.h"
#include "services/analytics/EventTracker.h"
#include "services/remote/RemoteConfigManager.h"

namespace Velloran {
namespace {

constexpr auto SwitchKey = "foryou_to_new_logic_enable";
constexpr auto RemoteQuantityKey = "foryou_daily_update_quantity";
constexpr float RemoteFlagWaitSeconds = 1;
constexpr std::int64_t SecondsPerDay = 24 * 60 * 60;

/// Whether this player could still get the feature.
bool IsOffered() {
    return MainBus::Get<AppModel>().IsFirstRun() && UtilQuill::IsOpenByRemoteHome(SwitchKey, false);
}

bool IsForYou(std::string_view title) {
    return title == ForYouCategoryName;
}

bool IsEqualToDay(std::int64_t time) {
    return UtilTime::IsSameDay(UtilTime::GetDateTime(time), UtilTime::GetNowDate());
}

/// Behind the category's own pictures that are newer than the batch, and so ahead of the batches of earlier days.
std::ptrdiff_t GetInsertStartPos(const std::vector<LevelDataPtr>& levels, std::int64_t cacheTime) {
    std::ptrdiff_t newer = 0;
    for (const LevelDataPtr& level : levels) {
        // Revealed pictures are not counted, as they stand behind the newer ones. With own dates
        // 300 and 100, a batch for 200 goes to position 1; the next, for 250, also gets 1 and so
        // lands ahead of it.
        if (level->ForYouCacheTime != 0) {
            continue;
        }
        if (level->LevelOnlineDate < cacheTime) {
            return newer;
        }
        ++newer;
    }
    return std::ssize(levels);
}

}  // namespace

void ModelForYou::SetForYouCategoryId(const std::string& title, int id) {
    if (IsForYou(title)) {
        _categoryId = id;
    }
}

Task<> ModelForYou::Init() {
    UtilLog::LogWarning("ModelForYou init");
    // Other players need not wait for the remote flag, since `IsOpen` does not ask for it in their
    // case.
    if (IsOffered()) {
        co_await UtilQuill::WaitBool([] { return RemoteConfigManager::Instance().GetFireBase().IsFinish; },
                                     RemoteFlagWaitSeconds);
    }
    LoadDayNumbers();
    // Before `IsOpen`, because pictures from the cache are what keeps the feature open for a
    // player past the first run.
    co_await LoadCacheData();
    const bool isOpen = IsOpen();
    if (isOpen) {
        co_await LoadHttpData();
        HandleLibraryModelData();
    }
    if (MainBus::Get<AppModel>().IsFirstRun()) {
        EventTracker::RecordForyou_to_new_logic_enable(isOpen);
    }
}

bool ModelForYou::IsOpen() const {
    return _forYouData || (IsOffered() && RemoteConfigManager::Instance().GetFirebaseData(SwitchKey).IsOpen());
}

bool ModelForYou::IsChangeNew(const std::string& title) const {
    return IsOpen() && title == NewCategoryName;
}

void ModelForYou::LoadDayNumbers() {
    // Counts once stored are not replaced, so the schedule stays the same when the remote value
    // changes.
    if (GetForYouDailyUpdateQuantity().empty()) {
        if (const auto remote = UtilQuill::GetConfigValueByRemoteHome<std::string>(RemoteQuantityKey, "");
            !remote.empty()) {
            CacheMgr::Instance().SetString(PreferenceKey::ForYouDailyQuantity, remote);
        }
    }
    const std::string counts = GetForYouDailyUpdateQuantity();
    _dayNumbers.clear();
    for (const auto part : std::views::split(counts, ',')) {
        // "5,0,3" gives two days, with 5 and 3 pictures: a zero takes up no day.
        if (const int count = UtilQuill::ToInt({part.begin(), part.end()}); count > 0) {
            _dayNumbers.push_back(count);
        }
    }
}

std::string ModelForYou::GetForYouDailyUpdateQuantity() const {
    return CacheMgr::Instance().GetString(PreferenceKey::ForYouDailyQuantity);
}

Task<> ModelForYou::LoadCacheData() {
    if (std::optional<Bytes> cached = co_await MainBus::Get<CacheSystem>().GetAPICache(GetListCacheKey())) {
        co_await DeserializeData(std::move(*cached));
    }
}

Task<> ModelForYou::LoadHttpData() {
    if (_forYouData) {
        co_return;
    }
    const std::string url = MainBus::Get<ApiModel>().GetApiLevelListUrl(_categoryId, MAX_LOAD_COUNT, 0);
    const std::optional<Bytes> answer = co_await MainBus::Get<NetworkSystem>().AsyncGet(ApiModel::MakeRequest(url));
    if (!answer) {
        UtilLog::LogError("网络加载失败");
        co_return;
    }
    co_await DeserializeData(*answer);
    // Empty after a parse failure; such an answer is not stored, so a later run does not start
    // from it.
    if (_forYouData) {
        co_await MainBus::Get<CacheSystem>().SetAPICache(GetListCacheKey(), *answer);
    }
}

Task<> ModelForYou::DeserializeData(Bytes answer) {
    _forYouData = co_await LevelEntries::GetLevelData(std::move(answer), true);
}

void ModelForYou::HandleLibraryModelData() {
    LibraryModel& library = MainBus::Get<LibraryModel>();
    std::erase_if(library.CategoryData, [](const CategoryData& category) { return IsForYou(category.Name); });
    for (CategoryData& category : library.CategoryData) {
        if (IsChangeNew(category.Name)) {
            category.LevelDataList = std::make_shared<LevelDataListNew>(category.id, category.Uuid);
        }
    }
    // The removal may have shifted the categories, so the old index no longer holds.
    library.CategoryDefaultIndex = 0;
    NotifyMgr::Instance().Notify.Dispatch(NotifyKey::LibraryCategoriesReplaced);
}

std::int64_t ModelForYou::GetInsertCacheTime(int index) const {
    if (!IsOpen()) {
        return 0;
    }
    CacheMgr& store = CacheMgr::Instance();
    const std::string firstUse = GetTimeCacheKey(0);
    // The first call starts the count, with 0 read as no time stored yet. From then on, index 2 is
    // due 2 * 86400 = 172800 seconds after the stored time.
    if (store.GetLong(firstUse) == 0) {
        store.SetLong(firstUse, UtilTime::GetNowTotalSeconds());
    }
    return store.GetLong(firstUse) + index * SecondsPerDay;
}

void ModelForYou::HandleForYouList(std::vector<LevelDataPtr>& levels) {
    if (!_forYouData || _forYouData->empty()) {
        return;
    }
    // Starts from the whole list on each call, so a refreshed list gets the same split again, plus
    // the days that have come since.
    std::span<const LevelDataPtr> hidden = *_forYouData;
    for (int day = 0; day < std::ssize(_dayNumbers); ++day) {
        const std::int64_t due = GetInsertCacheTime(day);
        // Due times rise with the day, so the first one still ahead ends the loop.
        if (UtilTime::GetDiffDay(due, UtilTime::GetNowTotalSeconds()) > 0) {
            break;
        }
        // With counts 5 and 3 but six pictures, the second day gets the one that is left.
        const auto batch = hidden.first(std::min<std::size_t>(_dayNumbers[day], hidden.size()));
        hidden = hidden.subspan(batch.size());
        levels.insert(levels.begin() + GetInsertStartPos(levels, due), batch.begin(), batch.end());
        for (const LevelDataPtr& level : batch) {
            level->ForYouCacheTime = due;
        }
    }
}

bool ModelForYou::IsNeedShowForYouNewTag(const std::string& title, const LevelData& data) const {
    // The day on which the picture was due decides, not the day on which it was first shown.
    return title == NewCategoryName && data.ForYouCacheTime > 0 && IsEqualToDay(data.ForYouCacheTime);
}

}  // namespace Velloran

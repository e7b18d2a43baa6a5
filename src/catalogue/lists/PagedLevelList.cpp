/*
 * Grows a list from a stored first page and from requests whose offset is the number of records
 * received so far. Reading entries drives it: GetLevelData starts ExpandList, which uses the
 * cache, the network, or the cache followed by a refresh. `_isFetching` keeps two loads from
 * overlapping and has to be cleared at the end of every path.
 */
#include "catalogue/lists/PagedLevelList.h"

#include "app/MainBus.h"
#include "app/state/CacheMgr.h"
#include "app/util/UtilQuill.h"
#include "catalogue/cache/CacheSystem.h"
#include "catalogue/network/NetworkSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace Velloran {
namespace {

constexpr float PrefetchShare = 0.6F;

}  // namespace

PagedLevelList::PagedLevelList(Description description)
    : _logger(description.LogName, true), _description(std::move(description)) {}

LevelDataPtr PagedLevelList::GetLevelData(int index) {
    if (index < 0) {
        return nullptr;
    }
    // With 20 entries, round(20 * 0.6) = 12, so index 12 starts the next load before the end is
    // reached. An empty list gives 0, and thus asking for index 0 starts the first load.
    if (index >= RoundToInt(static_cast<float>(_dataList.size()) * PrefetchShare)) {
        ExpandList();
    }
    return index < GetLevelDataListCount() ? _dataList[index] : nullptr;
}

void PagedLevelList::SetCompletedCallback(Object* owner, std::function<void(bool)> callback) {
    _onCompleted = {};
    if (callback) {
        _onCompleted.Connect(owner, std::move(callback));
    }
}

Task<> PagedLevelList::ExpandList() {
    if (_isFetching || _isEnded) {
        co_return;
    }
    _isFetching = true;
    // The cache holds just the first page, so it is tried only while no record has been received.
    if (_countRemoteData > 0 || !co_await LoadCachedPage()) {
        co_await FetchData(false);
    } else if (NeedFetch()) {
        // Not awaited: the cached page can be used while the refresh runs. FetchData clears
        // `_isFetching` when it ends, so the flag stays set here.
        FetchData(true);
    } else {
        _isFetching = false;
    }
}

Task<bool> PagedLevelList::LoadCachedPage() {
    std::optional<Bytes> cached = co_await MainBus::Get<CacheSystem>().GetAPICache(CacheKey());
    if (!cached) {
        co_return false;
    }
    const Result<LevelPage> page = co_await LevelEntries::ReadPage(std::move(*cached));
    if (!page || page->ReceivedCount == 0) {
        co_return false;
    }
    AddPage(*page);
    OnFetchCompleted(false);
    co_return true;
}

Task<> PagedLevelList::FetchData(bool delayRefresh) {
    const int offset = delayRefresh ? 0 : _countRemoteData;
    const auto answer = co_await MainBus::Get<NetworkSystem>().AsyncGet(PageRequest(_description.FetchCount, offset));
    _hasFailed = !answer;
    if (!answer) {
        _logger.Log(_description.RequestName + " failed: network error");
    } else if (const Result<LevelPage> page = co_await LevelEntries::ReadPage(*answer); !page) {
        _isEnded = true;
        OnFetchCompleted(delayRefresh);
        _logger.Log(_description.RequestName + " failed: server error");
    } else {
        if (offset == 0) {
            co_await MainBus::Get<CacheSystem>().SetAPICache(CacheKey(), *answer);
        }
        // The old contents go only now that the new page has been read, so a failed refresh leaves
        // them in place. The count returns to 0 with them because AddPage adds to it.
        if (delayRefresh) {
            _countRemoteData = 0;
            Clear();
        }
        AddPage(*page);
        // Set before the listener is told, so that it sees the new state. With a FetchCount of 20,
        // a page of 20 goes on and one of 13 ends the list.
        _isEnded = page->ReceivedCount < _description.FetchCount;
        OnFetchCompleted(delayRefresh);
        SetLastFetchTime(Time::LocalNow());
        OnFetchSucceeded(*answer);
    }
    _isFetching = false;
}

void PagedLevelList::AddPage(const LevelPage& page) {
    for (const LibraryLevelStruct& record : page.Records) {
        Append(record);
    }
    _countRemoteData += page.ReceivedCount;
}

void PagedLevelList::OnFetchCompleted(bool refresh) {
    // A listener that throws must not leave the list fetching for ever.
    Log::Guard([&] { _onCompleted.Emit(refresh); });
}

LocalTime PagedLevelList::LastFetchTime() const {
    if (const auto stored = CacheMgr::Instance().GetDate(_description.LastFetchKey)) {
        return *stored;
    }
    const LocalTime first = FirstFetchTime();
    CacheMgr::Instance().SetDate(_description.LastFetchKey, first);
    return first;
}

void PagedLevelList::SetLastFetchTime(LocalTime time) {
    CacheMgr::Instance().SetDate(_description.LastFetchKey, time);
}

bool PagedLevelList::NeedFetch() const {
    return UtilQuill::IsNeedFetch(LastFetchTime());
}

}  // namespace Velloran

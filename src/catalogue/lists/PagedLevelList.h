#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/util/DebugLogger.h"
#include "catalogue/lists/LevelEntries.h"
#include "catalogue/network/GetRequestConfig.h"
#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"

namespace Velloran {

/// A list of pictures that grows page by page as a grid asks for its entries. The first page comes from the cache when
/// it is there, and is refreshed in the background when it is stale. A short page ends the list; a failed request is
/// made again when the grid next asks. Always made by `std::make_shared`. Main thread only.
class PagedLevelList : public std::enable_shared_from_this<PagedLevelList> {
public:
    virtual ~PagedLevelList() = default;

    /// Kept here for the grid.
    float ScrollPosition = 0;

    /// The entry, or null. An index at or past 60 % of the list also starts loading the next page.
    LevelDataPtr GetLevelData(int index);
    const std::vector<LevelDataPtr>& DataList() const { return _dataList; }
    int GetLevelDataListCount() const { return static_cast<int>(_dataList.size()); }
    /// Whether no more pages will be asked for.
    bool GetEnding() const { return _isEnded; }
    bool IsFetching() const { return _isFetching; }
    /// Whether the latest request got no answer.
    bool HasFailed() const { return _hasFailed; }

    /// The one listener, which ends with its owner. It hears false when a page was added at the end, and true when the
    /// contents were replaced or pictures inserted.
    void SetCompletedCallback(Object* owner, std::function<void(bool refresh)> callback);

    /// Loads the next page, unless a load is under way or the list has ended.
    Task<> ExpandList();

    /// When a page last came from the service.
    LocalTime LastFetchTime() const;
    void SetLastFetchTime(LocalTime time);
    /// Whether the cached first page is stale.
    bool NeedFetch() const;

protected:
    struct Description {
        std::string LogName;
        /// What the log calls a request.
        std::string RequestName;
        /// The preference that holds `LastFetchTime`.
        std::string LastFetchKey;
        int FetchCount = 0;
    };

    explicit PagedLevelList(Description description);

    virtual std::string CacheKey() const = 0;
    virtual GetRequestPtr PageRequest(int count, int offset) = 0;
    /// Stands in for `LastFetchTime` before the first request.
    virtual LocalTime FirstFetchTime() const = 0;
    virtual void Append(const LibraryLevelStruct& record) = 0;
    /// Before a refreshed first page replaces the contents.
    virtual void Clear() { _dataList.clear(); }
    /// Tells the listener.
    virtual void OnFetchCompleted(bool refresh);
    virtual void OnFetchSucceeded(ByteView /*answer*/) {}

    std::vector<LevelDataPtr> _dataList;
    DebugLogger _logger;

private:
    Task<bool> LoadCachedPage();
    /// With `delayRefresh`, the first page is loaded again and replaces the contents.
    Task<> FetchData(bool delayRefresh);
    void AddPage(const LevelPage& page);

    Description _description;
    bool _isFetching = false;
    bool _isEnded = false;
    bool _hasFailed = false;
    /// The records received so far, and thus the next page's offset.
    int _countRemoteData = 0;
    Signal<bool> _onCompleted;
};

}  // namespace Velloran

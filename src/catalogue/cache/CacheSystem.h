#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "app/BaseSystem.h"
#include "app/util/DebugLogger.h"
#include "engine/storage/FileSystem.h"

namespace Velloran {

class ThumbnailItem;

/// Where a new thumbnail item will find its image.
struct ThumbCacheResult {
    std::string Url;
    bool IsLocal = false;
};

/// Keeps the cache folder: API answers in files named "A" and a hash, thumbnails in files named "T" and a hash, and the
/// seed data of the first run. It also holds the number of loaded thumbnail textures near their budget. Owned by
/// `MainBus`. Main thread only.
class CacheSystem : public BaseSystem {
public:
    static constexpr auto LocalPathHead = "file://";

    /// Completes when the system has started.
    TaskSource<> ThumbCacheSetReady;

    Task<> AsyncInit() override;

    // API answers.

    /// The bytes as they were stored, unchecked; nothing when there are none.
    Task<std::optional<Bytes>> GetAPICache(std::string key);
    /// Store only what has been parsed: the next launch may have nothing else.
    Task<> SetAPICache(std::string key, Bytes data);
    /// Stores the shipped answers, as if an earlier run had received them.
    Task<> InitOfflineCache();
    /// The hours for which a cached page counts as fresh.
    int ApiCacheValidityTime() const;
    bool IsFirstRunToday() const;

    // Thumbnail files. A key is the picture's uuid followed by the image's address.

    static std::string GetThumbFileName(const std::string& uuid, const std::string& url);
    Path LocalCachePath(const std::string& key) const;
    std::string ConvertLocalCachePath(const std::string& key, bool isNeedAddLocalPath) const;
    /// With `offlineCache`, a thumbnail that has no file yet gets the shipped image of its address, if there is one.
    Task<ThumbCacheResult> TryGetThumbCachePath(std::string realUrl, std::string uuid, bool offlineCache);
    /// With `immediate`, the file is written before the call returns.
    Task<> SetThumbCache(std::string key, Bytes data, bool immediate);
    Task<> DeleteThumbCache(std::string key);
    bool IsThumbExist(const std::string& uuid, const std::string& url) const;
    /// These two have the file looked for again at the next question.
    void RemoveThumbSet(const std::string& uuid, const std::string& url);
    void RemoveThumbSet(const std::string& fileName);

    // Thumbnail textures.

    void AddThumbTextureCacheQueue(std::shared_ptr<ThumbnailItem> item);
    /// Starts freeing unreferenced textures, oldest first, when the queue has reached the budget.
    void CheckTextureCache();
    int DebugGetThumbCount() const { return static_cast<int>(_thumbTextureCacheQueue.size()); }
    /// In megabytes, estimated.
    float DebugGetUsageRam() const;

private:
    Task<> SeedAnswer(std::string asset, std::string key);
    Task<> TrimTextures();
    bool IsOverBudget() const;

    DebugLogger _logger{"CacheSystem", true};
    std::deque<std::shared_ptr<ThumbnailItem>> _thumbTextureCacheQueue;
    Task<> _textureCheck;
};

}  // namespace Velloran

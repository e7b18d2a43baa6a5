#pragma once

#include <map>
#include <unordered_map>

#include "app/Singleton.h"
#include "catalogue/thumbnails/ThumbnailItem.h"

namespace Velloran {

/// Hands out the one `ThumbnailItem` of each picture, and remembers which thumbnail files exist. A singleton. Main
/// thread only.
class ModelThumbnail : public QSingleton<ModelThumbnail> {
public:
    /// The item lasts for the whole run, and keeps the address and the flag of the first request.
    ThumbnailItem& GetThumbnailItem(const std::string& url, bool useOfflineCache, const std::string& uuid);
    /// Frees the texture of every other picture, referenced or not.
    void ClearAllThumbnail(const std::string& ignoreUUID);

    /// Asks the disk once, and then answers from memory until `RemoveCache`.
    bool IsLocalFile(const std::string& uuid, const std::string& realUrl);
    void RemoveCache(const std::string& key);
    void RemoveCache(std::int32_t keyHashCode) { _isLocalByKeyHash.erase(keyHashCode); }
    std::string GetCachePath(const std::string& uuid, const std::string& realUrl, bool isNeedAddLocalPath) const;

    /// A summary of the references, for debugging.
    std::string ToString() const;

private:
    std::map<std::string, std::shared_ptr<ThumbnailItem>> _data;
    std::unordered_map<std::int32_t, bool> _isLocalByKeyHash;
};

}  // namespace Velloran

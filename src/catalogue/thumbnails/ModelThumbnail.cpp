#include "catalogue/thumbnails/ModelThumbnail.h"

#include <fmt/format.h>

#include "app/MainBus.h"
#include "catalogue/cache/CacheSystem.h"
#include "catalogue/cache/UtilHash.h"

namespace Velloran {

ThumbnailItem& ModelThumbnail::GetThumbnailItem(const std::string& url, bool useOfflineCache, const std::string& uuid) {
    if (!_data.contains(uuid)) {
        _data.emplace(uuid, ThumbnailItem::Create(url, useOfflineCache, uuid));
    }
    return *_data.at(uuid);
}

void ModelThumbnail::ClearAllThumbnail(const std::string& ignoreUUID) {
    for (const auto& [uuid, item] : _data) {
        if (uuid != ignoreUUID) {
            item->ReleaseTexture();
        }
    }
}

bool ModelThumbnail::IsLocalFile(const std::string& uuid, const std::string& realUrl) {
    const auto [entry, isNew] = _isLocalByKeyHash.try_emplace(UtilHash::StringHash(uuid + realUrl));
    if (isNew) {
        entry->second = FileSystem::Instance().Exists(GetCachePath(uuid, realUrl, false));
    }
    return entry->second;
}

void ModelThumbnail::RemoveCache(const std::string& key) {
    RemoveCache(UtilHash::StringHash(key));
}

std::string ModelThumbnail::GetCachePath(const std::string& uuid, const std::string& realUrl,
                                         bool isNeedAddLocalPath) const {
    return MainBus::Get<CacheSystem>().ConvertLocalCachePath(uuid + realUrl, isNeedAddLocalPath);
}

std::string ModelThumbnail::ToString() const {
    int used = 0;
    int textures = 0;
    std::string lines;
    for (const auto& [uuid, item] : _data) {
        textures += item->TextureReady() ? 1 : 0;
        if (item->GetRefCount() > 0) {
            ++used;
            lines += fmt::format("\n{} GetRefCount {}", uuid, item->GetRefCount());
        }
    }
    return fmt::format("ModelThumbnail {} usedCount {} textureCount {}{}", _data.size(), used, textures, lines);
}

}  // namespace Velloran

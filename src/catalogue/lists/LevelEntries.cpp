/*
 * Turns picture records into entries, asking the works store first. A hit is the store's shared
 * entry, so `FindOrCreate` returns it untouched and `RefreshOrCreate` writes just the record's
 * categories and tag; a miss builds a fresh entry from the record. Parsing runs on the pool, and
 * the entries are built after it.
 */
#include "catalogue/lists/LevelEntries.h"

#include "app/MainBus.h"
#include "app/util/AppUtil.h"
#include "engine/async/ThreadPool.h"
#include "painting/works/GallerySystem.h"

namespace Velloran::LevelEntries {

Task<Result<LevelPage>> ReadPage(Bytes answer) {
    // The bytes move into the job, which thus holds them for as long as it runs.
    return RunOnPool([answer = std::move(answer)] { return ApiRecords::ReadLevelPage(answer); });
}

LevelDataPtr FindOrCreate(const LibraryLevelStruct& record, bool useOfflineCache) {
    // `useOfflineCache` has no effect on a work that is found.
    if (LevelDataPtr work = MainBus::Get<GallerySystem>().TryGetLevelData(record.paint_stamp)) {
        return work;
    }
    auto level = std::make_shared<LevelData>();
    level->LevelUuid = record.paint_stamp;
    level->LevelOnlineDate = record.internet_calendar;
    level->LevelDataUrl = record.compressed_art_v2;
    level->LevelThumbUrl = record.image512_link;
    level->LevelAllCategories = record.cell_titles;
    level->LevelSize = AppUtil::GetLevelSizeType(record.canvas_size);
    level->LevelColor = AppUtil::GetLevelColorType(record.paint_color);
    level->LevelLock = AppUtil::GetLevelLockType(record.key_type);
    level->LevelTag = AppUtil::GetLevelTagType(record.edge_stamp);
    level->UseOfflineCache = useOfflineCache;
    return level;
}

LevelDataPtr RefreshOrCreate(const LibraryLevelStruct& record, bool useOfflineCache) {
    LevelDataPtr level = FindOrCreate(record, useOfflineCache);
    level->LevelAllCategories = record.cell_titles;
    level->LevelTag = AppUtil::GetLevelTagType(record.edge_stamp);
    return level;
}

Task<std::optional<std::vector<LevelDataPtr>>> GetLevelData(Bytes answer, bool useOfflineCache) {
    const Result<LevelPage> page = co_await ReadPage(std::move(answer));
    // Distinct from an answer without records, which gives an empty list.
    if (!page) {
        co_return std::nullopt;
    }
    std::vector<LevelDataPtr> levels;
    for (const LibraryLevelStruct& record : page->Records) {
        levels.push_back(RefreshOrCreate(record, useOfflineCache));
    }
    co_return levels;
}

}  // namespace Velloran::LevelEntries

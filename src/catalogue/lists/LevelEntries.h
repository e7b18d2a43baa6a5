#pragma once

#include "catalogue/api/ApiRecords.h"
#include "engine/async/Task.h"
#include "painting/works/LevelData.h"

/// From the content API's picture records to catalogue entries. A picture that the player has started is always the
/// works store's own `LevelData`, so that every list shows its progress. Main thread only.
namespace Velloran::LevelEntries {

/// Parses a list answer on the thread pool.
Task<Result<LevelPage>> ReadPage(Bytes answer);

/// The player's work, unchanged, or else a new entry.
LevelDataPtr FindOrCreate(const LibraryLevelStruct& record, bool useOfflineCache = false);

/// The same, but a work also takes the record's categories and tag.
LevelDataPtr RefreshOrCreate(const LibraryLevelStruct& record, bool useOfflineCache = false);

/// The entries of a whole list answer, by `RefreshOrCreate`; nothing when it does not parse.
Task<std::optional<std::vector<LevelDataPtr>>> GetLevelData(Bytes answer, bool useOfflineCache);

}  // namespace Velloran::LevelEntries

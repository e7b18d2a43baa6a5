#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "painting/works/LevelEnums.h"
#include "painting/works/LevelParts.h"

namespace Velloran {

class ThumbnailItem;

/// The player's progress on one picture.
struct LevelSaveData {
    static constexpr int CompletedRate = 100;

    /// In percent.
    int LevelRate = 0;
    int LevelPlayedSeconds = 0;
    bool LevelIsFavorite = false;
    bool LevelWatermarkDisabled = false;
    bool LevelUnlocked = false;
    /// The areas in the order they were filled.
    std::vector<int> LevelPlaybackIndex;
    // The game never sets these two; it keeps what a works file holds.
    std::optional<std::vector<LevelAreaSource>> LevelAreasSource;
    std::optional<std::vector<LevelGroupSource>> LevelGroupsSource;

    bool IsNoProgress() const { return LevelPlaybackIndex.empty(); }
    bool IsCompleted() const { return LevelRate == CompletedRate; }
    bool operator==(const LevelSaveData&) const = default;
};

/// One picture with the player's progress on it. The catalogue's lists, the works store and the painting page share
/// the object. Main thread only.
struct LevelData {
    // Stored.

    std::string LevelUuid;
    /// Of the package.
    std::string LevelDataUrl;
    std::string LevelThumbUrl;
    std::string LevelAllCategories;
    /// In seconds since 1970.
    std::int64_t LevelOnlineDate = 0;
    LevelSizeType LevelSize = LevelSizeType::Normal;
    LevelColorType LevelColor = LevelColorType::Single;
    LevelLockType LevelLock = LevelLockType::None;
    LevelTagType LevelTag = LevelTagType::None;
    LevelSaveData LevelSave;

    // For this run only.

    /// The thumbnail was rendered anew, and no tile has shown it yet.
    bool IsDirty = false;
    /// A tile has reported the picture as seen.
    bool IsExposed = false;
    /// The entry came from cached or shipped data.
    bool UseOfflineCache = false;
    /// When the "For You" selection revealed the picture; 0 for other pictures.
    std::int64_t ForYouCacheTime = 0;

    /// The picture's shared thumbnail, which lives for the whole run.
    ThumbnailItem& Thumbnail() const;
};

using LevelDataPtr = std::shared_ptr<LevelData>;

/// The player's works, as the works file holds them.
struct UserPlayedData {
    /// Uuids, newest first.
    std::vector<std::string> LevelInProgress;
    std::vector<std::string> LevelCompleted;
    /// The pictures of both lists, and those that were opened and have no progress yet. None is null.
    std::map<std::string, LevelDataPtr> LevelDataDict;
};

}  // namespace Velloran

#pragma once

#include <array>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/FileSystem.h"

namespace Velloran {

/// The cache's limits on devices with a certain amount of storage.
struct CleanConfig {
    /// In GB; the range includes its lower end only.
    int StorageMin = 0;
    int StorageMax = 0;
    /// In MB.
    int ThumbLimit = 0;
    int LevelLimit = 0;
    /// Whether what was used today may go too.
    bool CleanToday = false;

    bool CheckConfig(float storageSize) const {
        return static_cast<float>(StorageMin) <= storageSize && storageSize < static_cast<float>(StorageMax);
    }
};

/// One scan of the cache folder: what to spare, what was found, and what should go. A plain value that reads no model,
/// so that it can be handed to the thread pool. Links are neither followed nor counted.
class CacheCleanerModel {
public:
    static constexpr std::array<CleanConfig, 5> Configs{{{0, 32, 100, 400},
                                                         {32, 64, 100, 500},
                                                         {64, 128, 150, 600},
                                                         {128, 256, 150, 700},
                                                         {256, std::numeric_limits<int>::max(), 200, 800}}};

    /// The thumbnail files of the player's works, which never go.
    std::set<std::string> HashSetThumbWhite;
    /// The uuids of the player's works, whose folders go last.
    std::set<std::string> HashSetLevelInProgress;
    std::set<std::string> HashSetLevelCompleted;

    /// In MB: the files that lie directly in the cache folder, and those in the pictures' folders.
    float ThumbUsage = 0;
    float LevelUsage = 0;
    /// In the order of deletion.
    std::vector<Path> QueueThumbNeedClean;
    std::vector<Path> QueueLevelNeedClean;
    /// What the choice came to, for the log.
    std::vector<std::string> Notes;

    void Measure(const Path& cacheFolder);
    /// Fills the queue of each usage that is over its limit.
    void Choose(const CleanConfig& config);

private:
    void ChooseThumbs(float target, bool cleanToday);
    void ChooseLevels(float target, bool cleanToday);

    std::vector<FileInfo> _listThumbCollected;
    /// Each folder's `Size` is that of the files directly inside it.
    std::vector<FileInfo> _listLevelCollected;
};

}  // namespace Velloran

/*
 * Measures the cache folder and chooses what should go, without deleting anything itself.
 * `Measure` has to come before `Choose`, which works on the lists and usages it leaves and
 * shortens and sorts those lists. Files directly in the folder form one group and its subfolders
 * the other, each with its own limit and queue. A group over its limit loses its least recently
 * used entries first, with the player's works held back.
 */
#include "catalogue/cache/CacheCleanerModel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Velloran {
namespace {

constexpr float BytesPerMegabyte = 1 << 20;
/// A clean goes down to this share of the limit, so that the next one is not due at once.
constexpr float ShareKept = 0.8F;

float Megabytes(std::uint64_t bytes) {
    return static_cast<float>(bytes) / BytesPerMegabyte;
}

// A listing that fails is logged and counts as empty, so a folder that cannot be read weighs 0 MB.
std::vector<FileInfo> ListOf(FileInfo::Kind kind, const Path& folder, std::string_view failure) {
    auto entries = FileSystem::Instance().List(folder);
    if (!entries) {
        Log::Error("{} {}", failure, entries.Error());
        return {};
    }
    std::erase_if(*entries, [kind](const FileInfo& entry) { return entry.Type != kind; });
    return std::move(*entries);
}

std::uint64_t TotalSize(const std::vector<FileInfo>& entries) {
    std::uint64_t sum = 0;
    for (const FileInfo& entry : entries) {
        sum += entry.Size;
    }
    return sum;
}

bool WasUsedToday(const FileInfo& entry) {
    // This compares local calendar days, not a span of 24 hours. At 00:10, a file last used at
    // 23:50 does not count as used today.
    return DateOf(LocalTime(entry.Accessed.time_since_epoch() + Time::UtcOffset())) == DateOf(Time::LocalNow());
}

/// Queues the entries in their order until more than `target` MB are chosen, and gives that amount.
float Enqueue(const std::vector<FileInfo>& entries, float target, std::vector<Path>& queue) {
    // Whole entries are taken, so the sum may overshoot. With a target of 20 and sizes 15, 5 and
    // 10, the sum of 20 is not yet more than the target, so the third goes too and the result is
    // 30. If the entries run out first, the result is smaller than the target.
    float sum = 0;
    for (auto entry = entries.begin(); entry != entries.end() && sum <= target; ++entry) {
        queue.push_back(entry->Path);
        sum += Megabytes(entry->Size);
    }
    return sum;
}

}  // namespace

void CacheCleanerModel::Measure(const Path& cacheFolder) {
    _listThumbCollected = ListOf(FileInfo::Kind::File, cacheFolder, "GetSizeInRoot Failed!");
    _listLevelCollected = ListOf(FileInfo::Kind::Folder, cacheFolder, "GetSizeInFolder Failed!");
    for (FileInfo& folder : _listLevelCollected) {
        folder.Size = TotalSize(ListOf(FileInfo::Kind::File, folder.Path, "GetSizeInFolder Failed!"));
    }
    // This counts all files in the folder, including API answers and thumbnails that
    // `ChooseThumbs` will spare.
    ThumbUsage = Megabytes(TotalSize(_listThumbCollected));
    LevelUsage = Megabytes(TotalSize(_listLevelCollected));
}

void CacheCleanerModel::Choose(const CleanConfig& config) {
    if (const auto limit = static_cast<float>(config.ThumbLimit); ThumbUsage > limit) {
        // With a limit of 100 MB and a usage of 130, the target is 130 - 80 = 50. At exactly 100
        // nothing is chosen.
        ChooseThumbs(ThumbUsage - ShareKept * limit, config.CleanToday);
    }
    if (const auto limit = static_cast<float>(config.LevelLimit); LevelUsage > limit) {
        ChooseLevels(LevelUsage - ShareKept * limit, config.CleanToday);
    }
}

void CacheCleanerModel::ChooseThumbs(float target, bool cleanToday) {
    std::erase_if(_listThumbCollected, [&](const FileInfo& file) {
        const std::string name = file.Path.filename();
        // API answers have names that begin with 'A', while thumbnail names are a 'T' and a
        // number. Without this test, cached answers would be deleted as thumbnails.
        const bool isNoThumbnail = name.find("Thumb") != name.npos || name.find('A') != name.npos;
        return (WasUsedToday(file) && !cleanToday) || isNoThumbnail || HashSetThumbWhite.contains(name);
    });
    std::ranges::sort(_listThumbCollected, {}, &FileInfo::Accessed);
    // The call to `Enqueue` inside the note is what fills the queue, so the note cannot be dropped
    // without dropping the choice.
    Notes.push_back(fmt::format("Thumb will clean:{}MB", Enqueue(_listThumbCollected, target, QueueThumbNeedClean)));
}

void CacheCleanerModel::ChooseLevels(float target, bool cleanToday) {
    // The day of use protects any folder here. The works of the player are not taken out, only
    // sorted to the end, so they can still go when the others do not reach the target.
    std::erase_if(_listLevelCollected, [&](const FileInfo& folder) { return WasUsedToday(folder) && !cleanToday; });
    // Pictures that the player has not started go first, then works in progress, then completed ones.
    std::ranges::sort(_listLevelCollected, {}, [this](const FileInfo& folder) {
        const std::string uuid = folder.Path.filename();
        // False sorts before true, so the two flags decide first and the time of access only
        // orders folders within the same group.
        return std::tuple(HashSetLevelCompleted.contains(uuid), HashSetLevelInProgress.contains(uuid), folder.Accessed);
    });
    Notes.push_back(fmt::format("Level target:{}MB", target));
    Notes.push_back(fmt::format("Level will clean:{}MB", Enqueue(_listLevelCollected, target, QueueLevelNeedClean)));
}

}  // namespace Velloran

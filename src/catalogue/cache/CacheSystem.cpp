/*
 * Stores and finds the files of the cache folder, fills it from the shipped data, and trims the
 * loaded thumbnail textures. A file's name is a prefix and the hash of its key, so whoever writes,
 * looks up or deletes a file must build the same key. `ModelThumbnail` answers whether a thumbnail
 * file exists, and is told to forget its answer after a file was written or deleted. Textures wait
 * in one queue, which a single trimming task at a time works through.
 */
#include "catalogue/cache/CacheSystem.h"

#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "app/state/ConfigModel.h"
#include "app/state/GameSettings.h"
#include "app/util/AppUtil.h"
#include "app/util/FileUtil.h"
#include "app/util/ValueText.h"
#include "catalogue/api/ApiModel.h"
#include "catalogue/api/ApiRecords.h"
#include "catalogue/cache/UtilHash.h"
#include "catalogue/thumbnails/ModelThumbnail.h"
#include "engine/async/ThreadPool.h"
#include "engine/async/Waits.h"

namespace Velloran {
namespace {

constexpr char AnswerPrefix = 'A';
constexpr char ThumbPrefix = 'T';
constexpr int TexturesCheckedPerFrame = 5;

// `RemoveThumbSet` reads the number back from the name, so the form must stay one character
// followed by the decimal hash. Keys with equal hashes share one file.
std::string FileName(char prefix, const std::string& key) {
    return prefix + std::to_string(UtilHash::StringHash(key));
}

Path InCache(const std::string& fileName) {
    return ConfigModel::CachePath() / fileName;
}

Path SeedPath(const std::string& asset) {
    return FileUtil::GetStreamPath() / ("init_data/" + asset);
}

}  // namespace

Task<> CacheSystem::AsyncInit() {
    return Task<>::Deferred([this] {
        ThumbCacheSetReady.Complete();
        return Task<>();
    });
}

// The key is taken by value because the coroutine may outlast the caller's text while the file
// loads.
Task<std::optional<Bytes>> CacheSystem::GetAPICache(std::string key) {
    const std::string name = FileName(AnswerPrefix, key);
    std::optional<Bytes> data = co_await FileUtil::TryLoadFile(InCache(name));
    _logger.Log(fmt::format("Cache {} {}", name, data ? "found" : "not exist"));
    _logger.Log("Cache " + InCache(name).string());
    co_return data;
}

Task<> CacheSystem::SetAPICache(std::string key, Bytes data) {
    const std::string name = FileName(AnswerPrefix, key);
    if (co_await FileUtil::TrySaveFile(InCache(name), std::move(data))) {
        _logger.Log(fmt::format("Cache {} saved", name));
    }
}

Task<> CacheSystem::InitOfflineCache() {
    const std::optional<Bytes> answer = co_await FileUtil::TryLoadFile(SeedPath("init_data"));
    if (!answer) {
        co_return;
    }
    // The launch answer is parsed first, because its categories name the other files to copy. If
    // it is missing or cannot be read, nothing is stored at all. The pool gets a copy, since the
    // original bytes are stored below.
    const auto launch = co_await RunOnPool([answer] { return ApiRecords::ReadLaunch(*answer); });
    if (!launch) {
        co_return;
    }
    // Every step costs a frame, so the files are copied side by side.
    const ApiModel& api = MainBus::Get<ApiModel>();
    std::vector<Task<>> copies{SetAPICache(api.GetApiLaunchKey(), *answer)};
    for (const LaunchCategoryStruct& category : launch->pigeon_hole) {
        // The uuid is both the name of the shipped file and part of the cache key. It goes into a
        // path here, which is why it matters that `ReadLaunch` drops unusable ones.
        copies.push_back(SeedAnswer(category.pigeonhole_stamp, api.GetApiLevelListKey(category.pigeonhole_stamp)));
    }
    copies.push_back(SeedAnswer("daily_data", api.GetApiDailyListKey()));
    co_await WhenAll(std::move(copies));
}

Task<> CacheSystem::SeedAnswer(std::string asset, std::string key) {
    if (std::optional<Bytes> data = co_await FileUtil::TryLoadFile(SeedPath(asset))) {
        co_await SetAPICache(std::move(key), std::move(*data));
    } else {
        // A missing file costs only its own answer; the other copies go on.
        DebugLogger::LogError(SeedPath(asset).string(), "Offline Cache");
        DebugLogger::LogError("The file is missing or cannot be read", "Offline Cache");
    }
}

int CacheSystem::ApiCacheValidityTime() const {
    return MainBus::Get<ConfigModel>().ApiCacheValidityTime;
}

bool CacheSystem::IsFirstRunToday() const {
    return MainBus::Get<AppModel>().IsFirstRunToday();
}

std::string CacheSystem::GetThumbFileName(const std::string& uuid, const std::string& url) {
    // The key must be the uuid and then the address, as in `TryGetThumbCachePath`. The cleaner
    // spares works by this name, and with another order it would not recognise their files.
    return FileName(ThumbPrefix, uuid + url);
}

Path CacheSystem::LocalCachePath(const std::string& key) const {
    return InCache(FileName(ThumbPrefix, key));
}

std::string CacheSystem::ConvertLocalCachePath(const std::string& key, bool isNeedAddLocalPath) const {
    return (isNeedAddLocalPath ? LocalPathHead : "") + LocalCachePath(key).string();
}

Task<ThumbCacheResult> CacheSystem::TryGetThumbCachePath(std::string realUrl, std::string uuid, bool offlineCache) {
    // A file that is there may show the player's work, so the shipped image never replaces one.
    if (offlineCache && !IsThumbExist(uuid, realUrl)) {
        // The shipped image is found by its address alone, so the uuid plays no part in its name.
        const Path seed = SeedPath("images/" + AppUtil::GetMD5(realUrl) + ".webp");
        if (std::optional<Bytes> image = co_await FileUtil::TryLoadFile(seed)) {
            co_await SetThumbCache(uuid + realUrl, std::move(*image), false);
            // The result names the shipped file itself, so it holds even when the copy into the
            // cache could not be written.
            co_return {seed, true};
        }
    }
    // This is asked again because the file may have been stored while the load above was waiting.
    const bool isLocal = IsThumbExist(uuid, realUrl);
    co_return {isLocal ? ConvertLocalCachePath(uuid + realUrl, true) : realUrl, isLocal};
}

Task<> CacheSystem::SetThumbCache(std::string key, Bytes data, bool immediate) {
    if (immediate) {
        if (const Status written = UtilFile::WriteFile(LocalCachePath(key), data); !written) {
            _logger.LogError(written.Error());
        }
    } else {
        (void)co_await FileUtil::TrySaveFile(LocalCachePath(key), std::move(data));
    }
    // This comes after the writing in both cases. Done earlier, a question asked during the wait
    // could have the file remembered as missing.
    ModelThumbnail::Instance().RemoveCache(key);
}

Task<> CacheSystem::DeleteThumbCache(std::string key) {
    co_await FileUtil::TryDeleteFile(LocalCachePath(key));
    ModelThumbnail::Instance().RemoveCache(key);
}

bool CacheSystem::IsThumbExist(const std::string& uuid, const std::string& url) const {
    return ModelThumbnail::Instance().IsLocalFile(uuid, url);
}

void CacheSystem::RemoveThumbSet(const std::string& uuid, const std::string& url) {
    ModelThumbnail::Instance().RemoveCache(uuid + url);
}

void CacheSystem::RemoveThumbSet(const std::string& fileName) {
    // The cleaner knows only file names, so the hash is read from the name: "T123" gives 123. An
    // empty name is handled apart because `substr(1)` would throw on it, and a name without a
    // number is ignored.
    if (const auto hash = ParseNumber<std::int32_t>(fileName.empty() ? "" : fileName.substr(1))) {
        ModelThumbnail::Instance().RemoveCache(*hash);
    }
}

void CacheSystem::AddThumbTextureCacheQueue(std::shared_ptr<ThumbnailItem> item) {
    _thumbTextureCacheQueue.push_back(std::move(item));
    CheckTextureCache();
}

void CacheSystem::CheckTextureCache() {
    // A trim under way looks at the queue anew after each texture, so it takes in newly added
    // items and no second one is needed.
    if (_textureCheck.IsCompleted() && IsOverBudget()) {
        _textureCheck = TrimTextures();
    }
}

Task<> CacheSystem::TrimTextures() {
    GameSettings& settings = GameSettings::Instance();
    int putBack = 0;
    // Each step looks at one texture before it asks whether the queue is short enough, so the step after the budget
    // has grown still looks at one more.
    for (int taken = 1;; ++taken) {
        // The queue cannot be empty here: a step begins only while `IsOverBudget` holds, which
        // takes at least one item, and nothing else removes items.
        std::shared_ptr<ThumbnailItem> item = std::move(_thumbTextureCacheQueue.front());
        _thumbTextureCacheQueue.pop_front();
        if (item->TryReleaseTexture()) {
            // A release starts the count of a full round again, so the budget grows only after an
            // unbroken run of textures that could not be freed.
            putBack = 0;
        } else {
            ++putBack;
            _thumbTextureCacheQueue.push_back(std::move(item));
        }
        if (!IsOverBudget()) {
            co_return;
        }
        // A whole round found every texture on show: this screen needs more than the budget.
        if (putBack == DebugGetThumbCount() && !settings.IsLowPhone) {
            ++settings.ThumbTextureCacheMax;
        }
        // Waiting after every fifth texture spreads the work, and gives the screen a chance to let
        // go of textures while all are in use.
        if (taken % TexturesCheckedPerFrame == 0) {
            co_await NextFrame();
        }
    }
}

bool CacheSystem::IsOverBudget() const {
    // Reaching the budget already counts as over it, so with a budget of 50 a trim ends at 49. The
    // floor of 1 makes an empty queue never over budget, even when the setting is 0, which
    // `TrimTextures` relies on when it takes the front item.
    return DebugGetThumbCount() >= std::max(GameSettings::Instance().ThumbTextureCacheMax, 1);
}

float CacheSystem::DebugGetUsageRam() const {
    // Each queued texture is taken to have the one configured size, whatever its real one.
    return MainBus::Get<ConfigModel>().ThumbRTConfig.DataSize * static_cast<float>(DebugGetThumbCount());
}

}  // namespace Velloran

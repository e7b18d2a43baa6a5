#include "catalogue/thumbnails/ThumbnailItem.h"

#include "app/MainBus.h"
#include "app/state/ConfigModel.h"
#include "app/util/AppUtil.h"
#include "catalogue/cache/CacheSystem.h"
#include "catalogue/network/NetworkSystem.h"
#include "engine/async/ThreadPool.h"
#include "engine/core/Log.h"
#include "engine/gfx/ImageCodec.h"

namespace Velloran {
namespace {

constexpr int Attempts = 3;
constexpr int TimeoutSeconds = 30;
constexpr int JpegQuality = 80;
constexpr auto LogName = "Thumbnails Item";

CacheSystem& Cache() {
    return MainBus::Get<CacheSystem>();
}

Task<std::optional<Bytes>> Fetch(std::string url, bool isLocal) {
    const auto request = std::make_shared<GetRequestConfig>();
    request->SetUrl(std::move(url));
    request->RetryTimes = Attempts;
    request->Timeout = TimeoutSeconds;
    co_return (co_await MainBus::Get<NetworkSystem>().AsyncGetTextureByQueue(request, isLocal)).RawData;
}

/// Nothing when there are no bytes, or they are no image.
Task<std::optional<Bitmap>> Decode(std::optional<Bytes> file) {
    if (!file) {
        co_return std::nullopt;
    }
    Result<Bitmap> image =
        co_await RunOnPool([file = std::move(*file)] { return ImageCodec::Decode(file, PixelFormat::RGB24); });
    co_return image ? std::optional(std::move(*image)) : std::nullopt;
}

void SetShown(const Handle<Node>& marker, bool shown) {
    if (marker) {
        marker->SetActive(shown);
    }
}

}  // namespace

std::shared_ptr<ThumbnailItem> ThumbnailItem::Create(std::string url, bool useOfflineCache, std::string uuid) {
    auto item = std::make_shared<ThumbnailItem>(url, uuid);
    item->_initTask = WithoutResult(Cache().TryGetThumbCachePath(std::move(url), std::move(uuid), useOfflineCache));
    return item;
}

ThumbnailItem::ThumbnailItem(std::string url, std::string uuid)
    : _url(std::move(url)), _uuid(std::move(uuid)), _rtConfig(MainBus::Get<ConfigModel>().ThumbRTConfig) {}

std::string ThumbnailItem::LocalPath() const {
    return Cache().LocalCachePath(Key());
}

bool ThumbnailItem::IsLocalFile() const {
    return Cache().IsThumbExist(_uuid, _url);
}

std::string ThumbnailItem::RealUrl() const {
    return IsLocalFile() ? LocalPath() : _url;
}

RenderTexturePtr ThumbnailItem::Texture() const {
    return _dataQuillRT && _dataQuillRT->Obj && _dataQuillRT->Obj->IsAlive() ? _dataQuillRT->Obj : nullptr;
}

Task<RenderTexturePtr> ThumbnailItem::GetTexture2D(Handle<Node> loading, Handle<Node> failed) {
    Retain();
    return GetTexture2DNoRef(std::move(loading), std::move(failed));
}

Task<RenderTexturePtr> ThumbnailItem::GetTexture2DNoRef(Handle<Node> loading, Handle<Node> failed,
                                                        CancellationToken abandoned) {
    if (TextureReady()) {
        co_return Texture();
    }
    co_await _initTask;
    while (!_loadTask.IsCompleted()) {
        co_await _loadTask;
    }
    LoadOutcome outcome = LoadOutcome::Loaded;
    if (!TextureReady() && !abandoned.IsCancelled()) {
        const Task<LoadOutcome> load = Load();
        _loadTask = WithoutResult(load);
        outcome = co_await load;
    }
    if (abandoned.IsCancelled()) {
        co_return nullptr;
    }
    if (outcome == LoadOutcome::Loaded || outcome == LoadOutcome::Failed) {
        SetShown(loading, false);
    }
    if (outcome == LoadOutcome::Failed) {
        SetShown(failed, true);
    }
    co_return Texture();
}

Task<ThumbnailItem::LoadOutcome> ThumbnailItem::Load() {
    _cts = {};
    std::optional<Bitmap> image;
    for (int revision = -1; revision != _revision;) {
        revision = _revision;
        co_await _fileChange;
        image = co_await ReadFile();
        if (!image) {
            image = co_await Download(revision);
        }
        if (TextureReady()) {
            // The painting side has put its rendering in meanwhile.
            co_return LoadOutcome::Loaded;
        }
    }
    if (!image) {
        co_return IsCancel() ? LoadOutcome::Cancelled : LoadOutcome::Failed;
    }
    if (_referenced == 0) {
        co_return LoadOutcome::Unwanted;
    }
    Show(*image);
    Cache().AddThumbTextureCacheQueue(shared_from_this());
    co_return LoadOutcome::Loaded;
}

Task<std::optional<Bitmap>> ThumbnailItem::ReadFile() {
    if (!IsLocalFile()) {
        co_return std::nullopt;
    }
    const int revision = _revision;
    const std::optional<Bytes> file = co_await Fetch(LocalPath(), true);
    std::optional<Bitmap> image = co_await Decode(file);
    if (!image && revision == _revision) {
        co_await Cache().DeleteThumbCache(Key());
    }
    co_return image;
}

Task<std::optional<Bitmap>> ThumbnailItem::Download(int revision) {
    std::optional<Bytes> file = co_await Fetch(_url, false);
    std::optional<Bitmap> image = co_await Decode(file);
    if (!image) {
        DebugLogger::LogWarning("Download failed" + _url, LogName);
        file = co_await Fetch(_url, false);
        image = co_await Decode(file);
    }
    if (image && revision == _revision) {
        co_await Cache().SetThumbCache(Key(), std::move(*file), false);
    }
    co_return image;
}

void ThumbnailItem::Show(const Bitmap& image) {
    ReleaseTexture();
    _dataQuillRT = AppUtil::GetRTFromBitmap(image, _rtConfig);
}

void ThumbnailItem::Release() {
    UnReference();
    TryReleaseTexture();
}

void ThumbnailItem::UnReference() {
    _referenced = std::max(_referenced - 1, 0);
    AbortDownload();
}

void ThumbnailItem::ReleaseTexture() {
    RenderTextureMgr::Instance().Remove(std::exchange(_dataQuillRT, nullptr));
}

bool ThumbnailItem::TryReleaseTexture() {
    if (_referenced == 0) {
        ReleaseTexture();
    }
    return _referenced == 0;
}

Task<> ThumbnailItem::ForceUpdateTexture(RenderTexturePtr texture, bool immediate) {
    if (!texture || !texture->IsAlive()) {
        Log::Error("ForceUpdateTexture texture is null");
        co_return;
    }
    const Result<Bytes> jpeg = AppUtil::RTToJPG(*texture, JpegQuality);
    if (!jpeg) {
        DebugLogger::LogError(jpeg.Error(), LogName);
        co_return;
    }
    const int revision = ++_revision;
    const Task<> written = _fileChange = Cache().SetThumbCache(Key(), *jpeg, immediate);
    const Task<std::optional<Bitmap>> decoded = Decode(*jpeg);
    co_await written;
    if (const std::optional<Bitmap> image = co_await decoded; image && revision == _revision) {
        const bool counted = TextureReady();
        Show(*image);
        // Outside the budget, the texture of a picture without a tile would stay for good.
        if (!counted) {
            Cache().AddThumbTextureCacheQueue(shared_from_this());
        }
    }
}

void ThumbnailItem::ForceUseDefaultTexture() {
    ++_revision;
    ReleaseTexture();
    Cache().RemoveThumbSet(_uuid, _url);
}

void ThumbnailItem::DeleteFile() {
    ++_revision;
    _fileChange = Cache().DeleteThumbCache(Key());
}

}  // namespace Velloran

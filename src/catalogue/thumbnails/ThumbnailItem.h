#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/graphics/GraphicsMgrs.h"
#include "app/graphics/RTConfig.h"
#include "engine/async/Waits.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/scene/Node.h"

namespace Velloran {

/// The small image of one picture or banner. It comes from the cache folder or is downloaded, becomes one texture that
/// all views share, and is freed when none of them needs it. A view that still shows a freed texture draws nothing.
/// Views hold a `ThumbnailReference` instead of counting by hand. `ModelThumbnail` owns the items of pictures, and
/// `BannerData` those of banners. Main thread only.
class ThumbnailItem : public std::enable_shared_from_this<ThumbnailItem> {
public:
    /// With `useOfflineCache`, the image may be one of those shipped with the game.
    static std::shared_ptr<ThumbnailItem> Create(std::string url, bool useOfflineCache, std::string uuid);
    /// For `Create`.
    ThumbnailItem(std::string url, std::string uuid);

    const std::string& Url() const { return _url; }
    std::string LocalPath() const;
    bool IsLocalFile() const;
    /// The file's path when there is one, else `Url`.
    std::string RealUrl() const;

    /// Null while there is none.
    RenderTexturePtr Texture() const;
    bool TextureReady() const { return Texture() != nullptr; }

    /// Adds a reference, and loads.
    Task<RenderTexturePtr> GetTexture2D(Handle<Node> loading = {}, Handle<Node> failed = {});
    /// Gives the texture, loading it if need be; null when that fails or nobody holds a reference by then. A load hides
    /// the view's `loading` marker and, when it fails without having been cancelled, shows `failed`. Once `abandoned`
    /// is cancelled the markers are left alone and null is given.
    Task<RenderTexturePtr> GetTexture2DNoRef(Handle<Node> loading = {}, Handle<Node> failed = {},
                                             CancellationToken abandoned = {});
    /// Marks the running load as cancelled. Its transfer goes on, and fills the cache.
    void AbortDownload() { _cts.Cancel(); }
    bool IsCancel() const { return _cts.IsCancelled(); }

    int GetRefCount() const { return _referenced; }
    void Retain() { ++_referenced; }
    /// Drops a reference, and frees the texture with the last one.
    void Release();
    /// Drops a reference; the texture stays until the budget needs its place.
    void UnReference();
    void ReleaseTexture();
    /// Frees the texture unless it is referenced, and tells whether it did.
    bool TryReleaseTexture();

    /// Makes a rendering of the player's work the thumbnail, on the disk too. `texture` is read before the call
    /// returns; with `immediate` the file is written by then as well.
    Task<> ForceUpdateTexture(RenderTexturePtr texture, bool immediate);
    /// Frees the texture, and has the next load look for the file again.
    void ForceUseDefaultTexture();
    /// After any write of the file that is under way.
    void DeleteFile();

private:
    enum class LoadOutcome { Loaded, Unwanted, Failed, Cancelled };

    Task<LoadOutcome> Load();
    Task<std::optional<Bitmap>> ReadFile();
    Task<std::optional<Bitmap>> Download(int revision);
    void Show(const Bitmap& image);
    std::string Key() const { return _uuid + _url; }

    std::string _url;
    std::string _uuid;
    RTConfig _rtConfig;
    RenderTextureHolder _dataQuillRT;
    int _referenced = 0;
    /// Counts the changes made from the painting side, which a load that began before them must not undo.
    int _revision = 0;
    /// The cache check at creation.
    Task<> _initTask;
    /// The last write or deletion of the file from the painting side.
    Task<> _fileChange;
    /// The running or last load.
    Task<> _loadTask;
    CancellationToken _cts;
};

}  // namespace Velloran

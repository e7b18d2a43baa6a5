#pragma once

#include <memory>
#include <utility>

#include "catalogue/thumbnails/ThumbnailItem.h"

namespace Velloran {

/// A view's one reference on a thumbnail. It is given back when the holder is reset, assigned anew or destroyed:
///
///     _thumbnail = ThumbnailReference(level->Thumbnail());
///     if (const auto texture = co_await _thumbnail.Load(_loading, _failed)) { ... }
///
/// A component's memory can outlast it, so reset the holder in `OnDestroy`. Main thread only.
class ThumbnailReference {
public:
    ThumbnailReference() = default;
    explicit ThumbnailReference(ThumbnailItem& item) : _item(item.shared_from_this()) { item.Retain(); }
    ThumbnailReference(ThumbnailReference&& other) noexcept { Swap(other); }
    ThumbnailReference& operator=(ThumbnailReference other) noexcept {
        Swap(other);
        return *this;
    }
    ~ThumbnailReference() { Reset(); }

    explicit operator bool() const { return _item != nullptr; }
    ThumbnailItem* Item() const { return _item.get(); }

    /// Gives the texture, or null when the load failed; see `ThumbnailItem::GetTexture2DNoRef` for the markers. When
    /// the reference was given back meanwhile, as by a recycled tile, it gives null and leaves the markers alone.
    Task<RenderTexturePtr> Load(Handle<Node> loading = {}, Handle<Node> failed = {}) const {
        if (const auto item = _item) {
            co_return co_await item->GetTexture2DNoRef(std::move(loading), std::move(failed), _givenBack);
        }
        co_return nullptr;
    }

    /// Gives the reference back; the texture stays at hand until the budget needs its place.
    void Reset() { GiveBack(&ThumbnailItem::UnReference); }
    /// Gives the reference back, and frees the texture if it was the last.
    void Release() { GiveBack(&ThumbnailItem::Release); }

private:
    void GiveBack(void (ThumbnailItem::*drop)()) {
        if (const auto item = std::exchange(_item, nullptr)) {
            _givenBack.Cancel();
            (*item.*drop)();
        }
    }

    void Swap(ThumbnailReference& other) noexcept {
        std::swap(_item, other._item);
        std::swap(_givenBack, other._givenBack);
    }

    std::shared_ptr<ThumbnailItem> _item;
    CancellationToken _givenBack;
};

}  // namespace Velloran

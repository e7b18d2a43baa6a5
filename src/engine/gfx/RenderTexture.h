#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "engine/gfx/Texture.h"

namespace Velloran {

/// Storage of released render textures, kept for the next request of the same size and format. Owned by the graphics
/// device; the oldest storage goes when the pool outgrows its budget.
class RenderTexturePool {
public:
    static constexpr std::size_t Budget = 24 << 20;

    int Count() const { return static_cast<int>(_idle.size()); }
    std::size_t Memory() const;
    void Clear() { _idle.clear(); }

private:
    friend class RenderTexture;

    struct Entry {
        int Width;
        int Height;
        PixelFormat Format;
        GpuObject Storage;
        GpuObject Framebuffer;
    };

    std::optional<Entry> Take(int width, int height, PixelFormat format);
    void Put(Entry entry);

    std::deque<Entry> _idle;
};

/// A texture that can be drawn into. Its storage comes from the device's pool and returns there on Release or
/// destruction. The object itself is never reused, so a view that still holds it cannot show another picture.
class RenderTexture final : public Texture {
public:
    /// Starts cleared to transparent black, bilinear and clamped.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, PixelFormat format = PixelFormat::RGBA32);
    ~RenderTexture() override;

    void Release() override;

private:
    friend class GraphicsDevice;
    RenderTexture() : Texture({}) {}
    void ReturnToPool();

    GpuObject _framebuffer;
    std::weak_ptr<RenderTexturePool> _pool;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace Velloran

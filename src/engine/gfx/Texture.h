#pragma once

#include <memory>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/GpuObject.h"

namespace Velloran {

/// Trilinear is bilinear on a texture without mipmaps.
enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Clamp, Repeat };

struct TextureOptions {
    FilterMode Filter = FilterMode::Bilinear;
    WrapMode Wrap = WrapMode::Clamp;
    bool Mipmaps = false;
};

/// Pixels on the graphics device, bottom row first (see Bitmap). Shared by whoever shows it; main thread only.
class Texture {
public:
    /// Throws std::invalid_argument for a size that the device cannot hold.
    static std::shared_ptr<Texture> Create(const Bitmap& pixels, TextureOptions options = {});
    /// The content is undefined until it is uploaded.
    static std::shared_ptr<Texture> Create(int width, int height, PixelFormat format, TextureOptions options = {});

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    int Width() const { return _width; }
    int Height() const { return _height; }
    PixelFormat Format() const { return _format; }

    FilterMode Filter() const { return _options.Filter; }
    void SetFilter(FilterMode filter);
    WrapMode Wrap() const { return _options.Wrap; }
    void SetWrap(WrapMode wrap);

    /// Replaces the content; the texture takes the bitmap's size and format.
    void Upload(const Bitmap& pixels);
    /// Replaces the pixels from (x, y) on. The bitmap must have the texture's format and fit inside it.
    void UploadRegion(int x, int y, const Bitmap& pixels);
    /// Builds the smaller levels from the present content, and again after every upload.
    void GenerateMipmaps();

    /// Frees the pixels now, whoever still holds the texture. Views that show it draw nothing from then on.
    virtual void Release();
    bool IsAlive() const { return static_cast<bool>(_storage); }

protected:
    explicit Texture(TextureOptions options) : _options(options) {}
    void Allocate(int width, int height, PixelFormat format, const void* pixels);
    void ApplyOptions();

    GpuObject _storage;
    int _width = 0;
    int _height = 0;
    PixelFormat _format = PixelFormat::RGBA32;
    TextureOptions _options;

private:
    friend class GraphicsDevice;
    void OnContentChanged();
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace Velloran

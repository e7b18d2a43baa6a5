/*
 * Keeps a 2D texture on the device in step with the size, format and sampling options held in the
 * object. Creation and full uploads meet in Allocate, which secures storage, applies the options,
 * hands over the pixels and lets OnContentChanged rebuild mipmaps and account for memory. Each
 * step relies on the binding left by ApplyOptions, so their order matters. After Release, option
 * changes are only remembered until a full upload creates storage again.
 */
#include "engine/gfx/Texture.h"

#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/core/Redraw.h"
#include "engine/gfx/GraphicsDevice.h"

namespace Velloran {
namespace {

// The arguments glTexImage2D needs for one pixel format: how the device stores it, then the
// channels and their type in the bitmap's memory.
struct GlFormat {
    GLint Storage;
    GLenum Channels;
    GLenum Type = GL_UNSIGNED_BYTE;
};

GlFormat ToGl(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGB24:
            return {GL_RGB8, GL_RGB};
        case PixelFormat::RG16:
            return {GL_RG8, GL_RG};
        case PixelFormat::R8:
            return {GL_R8, GL_RED};
        // The channels share one 16-bit value (5 + 6 + 5 bits), so this format alone replaces the
        // default of one byte per channel.
        case PixelFormat::RGB565:
            return {GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
        case PixelFormat::RGBA32:
            break;
    }
    return {GL_RGBA8, GL_RGBA};
}

// Picks a mipmap filter only when the smaller levels are wanted: OpenGL treats a texture that
// lacks the levels its filter asks for as incomplete and does not sample its pixels.
GLint MinifyingFilter(const TextureOptions& options) {
    if (options.Filter == FilterMode::Point) {
        return options.Mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
    }
    if (!options.Mipmaps) {
        return GL_LINEAR;
    }
    return options.Filter == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

}  // namespace

TexturePtr Texture::Create(const Bitmap& pixels, TextureOptions options) {
    TexturePtr texture(new Texture(options));
    texture->Upload(pixels);
    return texture;
}

TexturePtr Texture::Create(int width, int height, PixelFormat format, TextureOptions options) {
    TexturePtr texture(new Texture(options));
    // Null pixels make glTexImage2D reserve the storage without filling it.
    texture->Allocate(width, height, format, nullptr);
    return texture;
}

void Texture::SetFilter(FilterMode filter) {
    _options.Filter = filter;
    ApplyOptions();
}

void Texture::SetWrap(WrapMode wrap) {
    _options.Wrap = wrap;
    ApplyOptions();
}

void Texture::Upload(const Bitmap& pixels) {
    Allocate(pixels.Width(), pixels.Height(), pixels.Format(), pixels.Data().data());
}

void Texture::UploadRegion(int x, int y, const Bitmap& pixels) {
    // Checked before the test for storage, so a wrong bitmap throws even on a released texture. In
    // a texture 64 pixels wide, a bitmap 16 wide fits up to x = 48.
    if (pixels.Format() != _format || x < 0 || y < 0 || x + pixels.Width() > _width || y + pixels.Height() > _height) {
        throw std::invalid_argument("The bitmap does not fit the texture");
    }
    if (!IsAlive()) {
        return;
    }
    const GlFormat gl = ToGl(_format);
    glBindTexture(GL_TEXTURE_2D, _storage.Name());
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.Width(), pixels.Height(), gl.Channels, gl.Type,
                    pixels.Data().data());
    OnContentChanged();
}

void Texture::GenerateMipmaps() {
    if (IsAlive()) {
        _options.Mipmaps = true;
        ApplyOptions();
        OnContentChanged();
    }
}

void Texture::Release() {
    // Size, format and options keep their values; only the storage goes.
    _storage = {};
    RequestRedraw();
}

void Texture::Allocate(int width, int height, PixelFormat format, const void* pixels) {
    // Checked before any field changes, so a refused upload leaves the earlier content and size as
    // they were.
    const int limit = GraphicsDevice::Instance().Facts().MaxTextureSize;
    if (width < 1 || height < 1 || width > limit || height > limit) {
        throw std::invalid_argument(fmt::format("A texture cannot be {} x {} pixels", width, height));
    }
    if (!IsAlive()) {
        _storage = GpuObject(GpuObjectKind::Texture);
    }
    _width = width;
    _height = height;
    _format = format;
    // Needs the storage from above, and binds the texture for glTexImage2D and OnContentChanged
    // below.
    ApplyOptions();
    const GlFormat gl = ToGl(format);
    glTexImage2D(GL_TEXTURE_2D, 0, gl.Storage, width, height, 0, gl.Channels, gl.Type, pixels);
    OnContentChanged();
}

void Texture::ApplyOptions() {
    if (!IsAlive()) {
        return;
    }
    const GLint wrap = _options.Wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glBindTexture(GL_TEXTURE_2D, _storage.Name());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinifyingFilter(_options));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    _options.Filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    RequestRedraw();
}

/// Expects the texture to be bound.
void Texture::OnContentChanged() {
    std::size_t memory = static_cast<std::size_t>(_width) * _height * BytesPerPixel(_format);
    if (_options.Mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        // Each level has a quarter of the pixels of the one before, and 1/4 + 1/16 + ...
        // approaches 1/3: 262144 bytes become 349525.
        memory += memory / 3;
    }
    _storage.SetMemory(memory);
    RequestRedraw();
}

}  // namespace Velloran

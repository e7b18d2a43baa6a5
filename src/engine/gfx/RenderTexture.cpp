/*
 * Hands out render textures whose GL storage and framebuffer are recycled. GetTemporary takes a
 * matching entry from the device's pool or allocates a new one, then clears it. Release and the
 * destructor both go through ReturnToPool, which moves the two GL objects into the pool, where Put
 * drops the oldest entries beyond the budget.
 */
#include "engine/gfx/RenderTexture.h"

#include <algorithm>
#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/gfx/GraphicsDevice.h"

namespace Velloran {

std::size_t RenderTexturePool::Memory() const {
    std::size_t total = 0;
    for (const Entry& entry : _idle) {
        total += static_cast<std::size_t>(entry.Width) * entry.Height * BytesPerPixel(entry.Format);
    }
    return total;
}

std::optional<RenderTexturePool::Entry> RenderTexturePool::Take(int width, int height, PixelFormat format) {
    const auto found = std::ranges::find_if(_idle, [&](const Entry& entry) {
        return entry.Width == width && entry.Height == height && entry.Format == format;
    });
    if (found == _idle.end()) {
        return std::nullopt;
    }
    Entry entry = std::move(*found);
    _idle.erase(found);
    return entry;
}

void RenderTexturePool::Put(Entry entry) {
    _idle.push_back(std::move(entry));
    // The new entry is at the back, so it goes last, but one that exceeds the budget alone is
    // dropped too. An empty pool counts zero bytes, which ends the loop before it could pop
    // nothing.
    while (Memory() > Budget) {
        _idle.pop_front();
    }
}

RenderTexturePtr RenderTexture::GetTemporary(int width, int height, PixelFormat format) {
    GraphicsDevice& device = GraphicsDevice::Instance();
    RenderTexturePtr texture(new RenderTexture());
    if (auto idle = device.Pool().Take(width, height, format)) {
        texture->_storage = std::move(idle->Storage);
        texture->_framebuffer = std::move(idle->Framebuffer);
        texture->_width = width;
        texture->_height = height;
        texture->_format = format;
        // Recycled storage still has the sampling parameters of its last holder.
        texture->ApplyOptions();
    } else {
        texture->Allocate(width, height, format, nullptr);
        texture->_framebuffer = GpuObject(GpuObjectKind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, texture->_framebuffer.Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->_storage.Name(), 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw std::runtime_error("The graphics device cannot make this render texture");
        }
    }
    // Set only once the framebuffer is known to be complete: if the check above throws, the
    // destructor finds no pool and returns nothing to it.
    texture->_pool = device._pool;
    device.Clear(*texture, Color{0, 0, 0, 0});
    return texture;
}

RenderTexture::~RenderTexture() {
    ReturnToPool();
}

void RenderTexture::Release() {
    ReturnToPool();
    // Leaves nothing for the destructor to return a second time.
    _framebuffer = {};
    Texture::Release();
}

void RenderTexture::ReturnToPool() {
    if (const auto pool = _pool.lock(); pool && IsAlive() && _framebuffer) {
        pool->Put({_width, _height, _format, std::move(_storage), std::move(_framebuffer)});
    }
}

}  // namespace Velloran

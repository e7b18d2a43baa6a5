#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/RenderTexture.h"

namespace Velloran {

struct GraphicsFacts {
    std::string Name;
    std::string Vendor;
    std::string Version;
    std::string ShaderVersion;
    int MaxTextureSize = 0;
};

/// What is alive on the device, the pool's idle storage included. Memory is in bytes.
struct GraphicsStats {
    int Textures = 0;
    int RenderTextures = 0;
    int Meshes = 0;
    int Shaders = 0;
    std::size_t TextureMemory = 0;
    std::size_t MeshMemory = 0;
    /// Since the device was made.
    std::size_t DrawCalls = 0;
};

/// Where drawing goes: a render texture, or GraphicsDevice::BackBuffer(). Coordinates are pixels from the lower left
/// corner. Passed to a call, never kept.
class RenderTarget {
public:
    RenderTarget(const RenderTexture& texture) : _texture(&texture), _size(texture.Width(), texture.Height()) {}

    Vec2i Size() const { return _size; }
    Rect Bounds() const { return Rect::FromCorners({0, 0}, _size); }

private:
    friend class GraphicsDevice;
    explicit RenderTarget(Vec2i windowSize) : _size(windowSize) {}

    const RenderTexture* _texture = nullptr;
    Vec2i _size;
};

/// What may differ between two draws of one mesh and material.
struct DrawOptions {
    /// From the mesh's coordinates to the target's pixels.
    Affine Transform;
    /// The shader's uTint.
    Color Tint;
    /// Takes the place of the material's _MainTex.
    const Texture* MainTexture = nullptr;
    /// Takes the place of the material's blend mode.
    std::optional<BlendMode> Blend;
    /// In the target's pixels.
    std::optional<Rect> Clip;
    int FirstIndex = 0;
    /// Negative for all.
    int IndexCount = -1;
};

/// The vertex of the engine's own shaders.
struct ColoredVertex {
    Vec2 Position{};
    Color Tint;
    Vec2 Uv{};

    static std::vector<VertexField> Layout() {
        return {{VertexAttribute::Position, 2}, {VertexAttribute::Color, 4}, {VertexAttribute::TexCoord0, 2}};
    }
};

inline const Rect WholeTexture{0, 0, 1, 1};

/// Draws with the OpenGL ES 3 context that is current on the main thread, and owns everything made on it. Lives in
/// the registry; the context must be current from before the first use until after the registry's shutdown.
class GraphicsDevice {
public:
    /// Throws std::runtime_error when no context is current.
    GraphicsDevice();
    static GraphicsDevice& Instance();

    const GraphicsFacts& Facts() const { return _facts; }
    GraphicsStats Stats() const;
    RenderTexturePool& Pool() { return *_pool; }

    /// The back buffer is the window's, which has this size in pixels. Call again when the size changes.
    void UseWindowBackBuffer(Vec2i size);
    /// The back buffer is a texture of this size, for running without a display.
    void UseOffscreenBackBuffer(Vec2i size);
    RenderTarget BackBuffer() const;

    // Drawing into a released render texture does nothing.
    void Clear(RenderTarget target, Color color);
    void Draw(RenderTarget target, const Mesh& mesh, const Material& material, const DrawOptions& options = {});
    /// Replaces all of `target` by `source`, stretched to fit, as the _MainTex of `material` when one is given.
    void Blit(const Texture& source, RenderTarget target, const Material* material = nullptr);
    /// Blends the part `uv` of `source` over the pixels `area` of `target`.
    void DrawTexture(const Texture& source, RenderTarget target, const Rect& area, const Material* material = nullptr,
                     const Rect& uv = WholeTexture);

    /// Waits for the drawing to finish. A released render texture gives an empty bitmap.
    Bitmap ReadPixels(RenderTarget target, PixelFormat format = PixelFormat::RGBA32);
    Bitmap ReadPixels(RenderTarget target, PixelRect area, PixelFormat format = PixelFormat::RGBA32);

private:
    friend class GpuObject;
    friend class RenderTexture;
    friend class Shader;

    bool Bind(RenderTarget target);
    void SetUniforms(const Material& material, const DrawOptions& options, Vec2 targetSize);
    void DrawQuad(const Texture& source, RenderTarget target, const Rect& area, const Rect& uv,
                  const Material* material, std::optional<BlendMode> blend);

    std::shared_ptr<GpuLedger> _ledger = std::make_shared<GpuLedger>();
    std::shared_ptr<RenderTexturePool> _pool = std::make_shared<RenderTexturePool>();
    std::map<std::string, ShaderPtr> _shaders;
    GraphicsFacts _facts;
    std::size_t _drawCalls = 0;
    Vec2i _windowSize{};
    RenderTexturePtr _offscreenBackBuffer;
    TexturePtr _white;
    MaterialPtr _copy;
    Mesh _quad;
};

}  // namespace Velloran

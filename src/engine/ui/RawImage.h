#pragma once

#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Velloran {

/// How a texture of another shape meets the rectangle: distorted, whole with margins, or cropped.
enum class TextureFit { Stretch, Contain, Cover };

/// Shows a texture, tinted by the graphic's colour. Without a texture, or with a released one, it shows nothing.
class RawImage : public Graphic {
public:
    const TexturePtr& GetTexture() const { return _texture; }
    RawImage& SetTexture(TexturePtr texture);
    /// The texture becomes the material's _MainTex.
    const MaterialPtr& GetMaterial() const { return _material; }
    RawImage& SetMaterial(MaterialPtr material);

    const Rect& UvRect() const { return _uv; }
    RawImage& SetUvRect(const Rect& uv);
    RawImage& SetFit(TextureFit fit);
    RawImage& SetCorners(Corners radii);

    void Draw(Painter& painter, const Rect& rect) override;

private:
    TexturePtr _texture;
    MaterialPtr _material;
    Rect _uv = WholeTexture;
    TextureFit _fit = TextureFit::Stretch;
    Corners _radii;
};

}  // namespace Velloran

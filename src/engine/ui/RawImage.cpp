/*
 * Draws a texture or material, fitting it by shrinking either the drawn area or the part of the
 * texture that is shown.
 */
#include "engine/ui/RawImage.h"

#include "engine/gfx/Painter.h"

namespace Velloran {

RawImage& RawImage::SetTexture(TexturePtr texture) {
    SetAndRedraw(_texture, std::move(texture));
    return *this;
}

RawImage& RawImage::SetMaterial(MaterialPtr material) {
    SetAndRedraw(_material, std::move(material));
    return *this;
}

RawImage& RawImage::SetUvRect(const Rect& uv) {
    SetAndRedraw(_uv, uv);
    return *this;
}

RawImage& RawImage::SetFit(TextureFit fit) {
    SetAndRedraw(_fit, fit);
    return *this;
}

RawImage& RawImage::SetCorners(Corners radii) {
    SetAndRedraw(_radii, radii);
    return *this;
}

void RawImage::Draw(Painter& painter, const Rect& rect) {
    if (!_texture && !_material) {
        return;
    }
    Rect area = rect;
    Rect uv = _uv;
    // An empty rectangle would lead to a division by zero below.
    if (_texture && _fit != TextureFit::Stretch && !rect.IsEmpty()) {
        // A square texture in a 200 by 100 rectangle has stretch in the ratio 2 to 1. `Contain`
        // narrows the area to 100 by 100; otherwise the full width and the middle half of the
        // height are shown.
        const Vec2 stretch = rect.Size() / glm::abs(_uv.Size() * Vec2(_texture->Width(), _texture->Height()));
        if (_fit == TextureFit::Contain) {
            area = Rect::Around(rect.Center(), rect.Size() * std::min(stretch.x, stretch.y) / stretch);
        } else {
            uv = Rect::Around(_uv.Center(), _uv.Size() * stretch / std::max(stretch.x, stretch.y));
        }
    }
    painter.DrawTexture(_texture.get(), area, GetColor(), uv, _radii, _material.get());
}

}  // namespace Velloran

/*
 * Stores the sprite and its style, asking for a redraw through the setters, and passes both to the
 * painter when drawn.
 */
#include "engine/ui/Image.h"

namespace Velloran {

Image& Image::SetSprite(Sprite sprite) {
    SetAndRedraw(_sprite, std::move(sprite));
    return *this;
}

// Sizes the node once, from the present sprite; a sprite set later does not resize it.
Image& Image::SetNativeSize() {
    const Vec2 size = _sprite.NativeSize();
    GetNode().SetWidth(size.x).SetHeight(size.y);
    return *this;
}

Image& Image::SetPreserveAspect(bool preserve) {
    SetAndRedraw(_style.PreserveAspect, preserve);
    return *this;
}

Image& Image::SetGradient(std::optional<Gradient> gradient) {
    SetAndRedraw(_style.Shading, gradient);
    return *this;
}

// NaN, as from 0 / 0, counts as an empty fill.
Image& Image::SetFillAmount(float amount) {
    SetAndRedraw(_style.FillAmount, std::isnan(amount) ? 0 : Clamp01(amount));
    return *this;
}

Image& Image::SetFillMethod(FillMethod method) {
    SetAndRedraw(_style.Fill, method);
    return *this;
}

void Image::Draw(Painter& painter, const Rect& rect) {
    painter.DrawSprite(_sprite, rect, GetColor(), _style);
}

}  // namespace Velloran

#pragma once

#include "engine/gfx/Painter.h"
#include "engine/ui/Graphic.h"

namespace Velloran {

/// Shows a sprite in the graphic's colour; without one, a plain rectangle.
class Image : public Graphic {
public:
    explicit Image(Color color = {}, Sprite sprite = {}) : Graphic(color), _sprite(std::move(sprite)) {}

    const Sprite& GetSprite() const { return _sprite; }
    Image& SetSprite(Sprite sprite);
    /// Gives the node the size of the sprite's drawing or texture.
    Image& SetNativeSize();
    Image& SetPreserveAspect(bool preserve);
    Image& SetGradient(std::optional<Gradient> gradient);

    /// How much of the sprite shows, from 0 to 1.
    float FillAmount() const { return _style.FillAmount; }
    Image& SetFillAmount(float amount);
    Image& SetFillMethod(FillMethod method);

    void Draw(Painter& painter, const Rect& rect) override;

private:
    Sprite _sprite;
    SpriteStyle _style;
};

}  // namespace Velloran
